// Fuzzes the snapshot loader, through memory and through a state file,
// without running the loaded machine: any input either loads or is refused
// with the machine unchanged, byte for byte of its saved image; memory and
// file give the same answer, and an image with its digest trailer (one this
// program wrote) saves back to its own bytes. Then the machine's registers
// are changed through its own ports, from values the input's last bytes
// give, and the machine saved: that image, loaded over a machine whose every
// one of those registers holds another value, must save back to its own
// bytes (a field the loader drops keeps the other value and shows). After
// every input the baseline is put back.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz_file.h"
#include "runtime.h"
#include "savestate.h"
#include "snapshot_fixture.h"
#include "snes/system/console.h"
#include "util/state_stream.h"

namespace {

std::vector<uint8_t> save_machine() {
    std::vector<uint8_t> image(savestate_write_mem(nullptr, 0));
    if (image.empty() || savestate_write_mem(image.data(), image.size()) != image.size()) std::abort();
    return image;
}

void expect_saves_as(const uint8_t* expected, size_t size, const char* what) {
    const std::vector<uint8_t> got = save_machine();
    if (got.size() == size && std::memcmp(got.data(), expected, size) == 0) return;
    size_t at = 0;
    while (at < got.size() && at < size && got[at] == expected[at]) ++at;
    std::fprintf(stderr, "fuzz_snapshot_load: %s saves %zu bytes that differ from its %zu at byte %zu\n", what,
                 got.size(), size, at);
    std::abort();
}

uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }
uint64_t le64(const uint8_t* p) { return le32(p) | ((uint64_t)le32(p + 4) << 32); }

// An image the checks accepted ends in a matching digest trailer when its
// last bytes are the trailer's magic and the body's length.
bool has_trailer(const uint8_t* data, size_t size) {
    return size >= kSnapshotHeaderBytes + kSnapshotTrailerBytes && le32(data + size - 4) == kSnapshotTrailerMagic &&
           le64(data + size - 12) == size - kSnapshotTrailerBytes;
}

// Writes the console's registers through its ports: the CPU's I/O
// registers, the WRAM port address, the picture unit's registers and every
// DMA channel's. Each byte comes from v (XOR 0xFF for the other values), so
// the two calls with one v give every written register two values.
void write_ports(const uint8_t* v, size_t n, bool other) {
    ConsoleState* c = runtime_console();
    size_t at = 0;
    auto put = [&](uint32_t address) {
        const uint8_t value = (uint8_t)(v[at++ % n] ^ (other ? 0xFF : 0));
        console_bus_write(c, address, value);
    };
    // Divide first: the multiply after it leaves its own product.
    for (uint32_t a : {0x4204u, 0x4205u, 0x4206u, 0x4202u, 0x4203u, 0x4207u, 0x4208u, 0x4209u, 0x420Au, 0x4200u,
                       0x4201u, 0x420Cu, 0x4016u, 0x2181u, 0x2182u, 0x2183u})
        put(a);
    for (uint32_t a = 0x2100; a <= 0x2133; ++a) {
        // Data ports (OAM, VRAM, CGRAM) and the multiply result are left out:
        // they move an address on, not a register.
        if (a == 0x2104 || a == 0x2118 || a == 0x2119 || a == 0x2122) continue;
        put(a);
        // The scroll and mode 7 registers take two writes.
        if (a >= 0x210D && a <= 0x2120) put(a);
    }
    for (uint32_t ch = 0; ch < 8; ++ch)
        for (uint32_t r = 0; r <= 0xA; ++r) put(0x4300 + ch * 0x10 + r);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    snapshot_fixture_up();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool valid = savestate_validate(data, size, nullptr);
    const bool loaded = savestate_read_mem(data, size);
    if (loaded && !valid) std::abort();
    if (loaded) {
        if (has_trailer(data, size) && le32(data + 4) == kSnapshotVersion)
            expect_saves_as(data, size, "an image with its digest trailer");
        snapshot_fixture_restore();
    } else {
        snapshot_fixture_expect_baseline();
    }

    const bool loaded_file = savestate_read_file(fuzz_file_with(data, size));
    if (loaded_file != loaded) std::abort();
    if (!loaded_file) snapshot_fixture_expect_baseline();

    // On the loaded machine, or the baseline.
    uint8_t v[256] = {0};
    const size_t n = size < sizeof v ? (size ? size : 1) : sizeof v;
    for (size_t i = 0; i < n && i < size; ++i) v[i] = data[size - 1 - i];
    write_ports(v, n, false);
    const std::vector<uint8_t> written = save_machine();
    write_ports(v, n, true);
    if (!savestate_read_mem(written.data(), written.size())) {
        std::fprintf(stderr, "fuzz_snapshot_load: an image the machine saved is refused\n");
        std::abort();
    }
    expect_saves_as(written.data(), written.size(), "an image the machine saved, loaded over other registers,");
    snapshot_fixture_restore();
    return 0;
}
