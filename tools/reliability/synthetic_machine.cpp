/*
 * Builds a small test cartridge, boots it in the runtime, and derives two kinds of test data:
 * snapshot images in older layouts and recognisable SRAM contents. The cartridge's SRAM size feeds
 * the layout offsets, so the boot step checks it before any frame runs. Snapshots are taken from
 * the running machine, so the boot must come first. The SRAM pattern functions are pure and need
 * no machine.
 */
#include "synthetic_machine.h"

#include "util/env.h"
#include "game_hooks.h"
#include "runtime.h"
#include "savestate.h"
#include "util/state_stream.h"
#include "synthetic_image.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"

#include <cstdlib>
#include <cstring>
#include "tests/support/scratch_folder.h"

std::string synthetic_temp_dir(const char* prefix) {
    return scratch_folder_make(prefix);
}

namespace {

// Layout of a current-version image of this cartridge (2 KiB of SRAM): the
// offsets at which older versions differ.
constexpr size_t kPpuAt = kSnapshotHeaderBytes + kSnapCoreCpuBytes + kSnapApuBytes + kSnapDmaBytes;
constexpr size_t kLatchAt = kPpuAt + kSnapPpuBytes;
constexpr size_t kCartAt = kLatchAt + kSnapPpuLatchBytes;
constexpr size_t kSramBytes = 2048;
constexpr size_t kTimingAt = kCartAt + kSramBytes;
constexpr size_t kWramAt = kTimingAt + kSnapTimingBytes;
constexpr size_t kPadsAt = kWramAt + kSnapWramBytes + 4;
constexpr size_t kConsoleEnd = kPadsAt + kSnapJoypadBytes;
constexpr size_t kHostBlock = 120;

void put_u32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(x >> (8 * i));
}

} // namespace

std::vector<uint8_t> synthetic_cart_image() {
    // Reset: native mode, stack at $01FF, NMI on, then INC $10 forever.
    static const std::vector<uint8_t> reset = {0x18, 0xFB, 0xC2, 0x30, 0xA2, 0xFF, 0x01, 0x9A, 0xE2, 0x20, 0xA9,
                                               0x80, 0x8D, 0x00, 0x42, 0xC2, 0x20, 0xE6, 0x10, 0x80, 0xFC};
    // NMI at the game's entry: INC $12, RTI.
    static const std::vector<uint8_t> nmi = {0xE6, 0x12, 0x40};
    SyntheticImage spec;
    spec.sram_size = kSramBytes;
    spec.title = "RELIABILITY TEST CART";
    spec.nmi = static_cast<uint16_t>(kGameNmiEntry);
    // The mask turns a bank-zero LoROM address into an image offset, so an entry at $8123 would
    // land at 0x0123.
    spec.bytes = {{0, reset}, {kGameNmiEntry & 0x7FFF, nmi}};
    return synthetic_image(spec);
}

bool synthetic_machine_up(const char* tier2_dir, int frames, const GameHooks* hooks) {
    if (tier2_dir) env_set("KESTRUN_TIER2_DIR", tier2_dir);
    const std::vector<uint8_t> rom = synthetic_cart_image();
    runtime_set_game_hooks(hooks ? hooks : game_hooks_get());
    ConsoleState* con = recomp_runtime_init(rom.data(), static_cast<uint32_t>(rom.size()));
    if (!con || !con->cart || con->cart->sram_size != kSramBytes) return false;
    for (int i = 0; i < frames; ++i) runtime_run_frame(0);
    return true;
}

std::vector<uint8_t> synthetic_snapshot(uint32_t version) {
    // The null call only yields the size; the second call fills the buffer and must report the
    // same size.
    std::vector<uint8_t> v9(savestate_write_mem(nullptr, 0));
    if (v9.empty() || savestate_write_mem(v9.data(), v9.size()) != v9.size()) return {};
    if (version == kSnapshotVersion) return v9;
    if (version < kSnapshotMinVersion || version > kSnapshotVersion || v9.size() < kConsoleEnd + kHostBlock) return {};
    auto range = [&](std::vector<uint8_t>& out, size_t from, size_t to) {
        out.insert(out.end(), v9.begin() + static_cast<ptrdiff_t>(from), v9.begin() + static_cast<ptrdiff_t>(to));
    };
    std::vector<uint8_t> out;
    range(out, 0, kLatchAt);
    // Resuming at the cart block leaves out the PPU latch block, which goes into no older layout.
    range(out, kCartAt, kTimingAt);
    if (version >= 6) {
        range(out, kTimingAt, kWramAt);
    } else {
        // The older timing block: the first word, twelve bytes the loader
        // skips, then the rest of the current block.
        range(out, kTimingAt, kTimingAt + 4);
        out.insert(out.end(), 12, 0);
        // Bytes 4 to 7 of the current block are dropped, so with the twelve zeros the older block
        // is eight bytes longer.
        range(out, kTimingAt + 8, kWramAt);
    }
    range(out, kWramAt, kPadsAt);
    if (version >= 7) range(out, kPadsAt, kConsoleEnd);
    if (version >= 5) range(out, kConsoleEnd, kConsoleEnd + kHostBlock);
    // The older layouts were written without the digest trailer.
    if (version >= 8) range(out, kConsoleEnd + kHostBlock, v9.size() - kSnapshotTrailerBytes);
    // The copied header still carries the current version, so it is overwritten last.
    put_u32(out, 4, version);
    return out;
}

// Unsigned arithmetic wraps, so a generation always gives the same bytes. For generation 1, byte 4
// is (2654435761 + 162012) >> 13, cut to 0xCF.
void synthetic_sram_generation(uint32_t gen, uint8_t* out, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (i < 4)
            out[i] = static_cast<uint8_t>(gen >> (8 * i));
        else
            out[i] = static_cast<uint8_t>((gen * 2654435761u + static_cast<uint32_t>(i) * 40503u) >> 13);
    }
}

// Rebuilds the full pattern from the stored number and compares every byte, so a mix of two
// generations gives -1. The 64-bit result keeps generation 0xFFFFFFFF distinct from that.
int64_t synthetic_sram_generation_of(const uint8_t* bytes, size_t n) {
    if (n < 4) return -1;
    // The top byte is widened before its shift, since shifting it as an int could reach the sign
    // bit.
    const uint32_t gen = static_cast<uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16) |
                         static_cast<uint32_t>(bytes[3]) << 24;
    std::vector<uint8_t> want(n);
    synthetic_sram_generation(gen, want.data(), n);
    return std::memcmp(want.data(), bytes, n) == 0 ? static_cast<int64_t>(gen) : -1;
}
