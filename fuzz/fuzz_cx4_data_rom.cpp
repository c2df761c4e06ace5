// Fuzzes the CX4 data-ROM cross-check: arbitrary bytes as the data-ROM file,
// given to the cross-check directly and found by the firmware search, once
// as the "cx4.rom" beside a ROM path and once under the path
// KESTRUN_CX4_ROM names (both in the target's own folder). After a file of
// 3,072 bytes or more the table must be that file's first 3,072 bytes as
// little-endian 24-bit words; after a shorter one, the synthesized table.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "snes/coproc/cx4/cx4.h"
#include "util/env.h"
#include "fuzz_file.h"

namespace {

constexpr uint32_t kEntries = 1024;
constexpr size_t kTableBytes = 3 * kEntries;

struct Cx4Fuzz {
    Cx4State* cx4 = nullptr;
    uint32_t synthesized[kEntries];
    std::string rom_path;   // a ROM in the target's folder: the search looks beside it
    std::string beside;     // "cx4.rom" beside that ROM
    std::string env_path;   // the file KESTRUN_CX4_ROM names
};
Cx4Fuzz g;

// Aborts unless the chip's table is the expected one, naming the first
// entry that differs and the step that left it.
void expect_table(const uint32_t* expected, const char* step) {
    for (uint32_t i = 0; i < kEntries; ++i) {
        const uint32_t got = cx4_data_rom_entry(g.cx4, i);
        if (got != expected[i]) {
            std::fprintf(stderr, "fuzz_cx4_data_rom: after %s, entry %u is %#08x, expected %#08x\n", step, i, got,
                         expected[i]);
            std::abort();
        }
    }
}

void remove_file(const std::string& path) {
    if (::unlink(path.c_str()) != 0) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The search tries these names in the working folder before the ROM's
    // folder: one there would be found in place of the input.
    fuzz_require_absent("fuzz_cx4_data_rom", {"cx4.rom", "cx4.data.rom", "firmware/cx4.rom"});
    g.cx4 = cx4_create(nullptr, 0, nullptr, 0);
    if (!g.cx4) std::abort();
    cx4_synthesize_data_rom(g.cx4);
    for (uint32_t i = 0; i < kEntries; ++i) g.synthesized[i] = cx4_data_rom_entry(g.cx4, i);
    const std::string folder = fuzz_folder();
    if (::mkdir((folder + "/roms").c_str(), 0700) != 0 || ::mkdir((folder + "/env").c_str(), 0700) != 0) std::abort();
    g.rom_path = folder + "/roms/game.sfc";
    g.beside = folder + "/roms/cx4.rom";
    g.env_path = folder + "/env/cx4.rom";
    env_set("KESTRUN_CX4_ROM", g.env_path.c_str()); // once: the file under it comes and goes
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    const bool whole = size >= kTableBytes;
    uint32_t from_file[kEntries];
    if (whole)
        for (uint32_t i = 0; i < kEntries; ++i)
            from_file[i] = data[3 * i] | (data[3 * i + 1] << 8) | ((uint32_t)data[3 * i + 2] << 16);
    const uint32_t* expected = whole ? from_file : g.synthesized;

    cx4_synthesize_data_rom(g.cx4);
    if (cx4_cross_check_data_rom(g.cx4, fuzz_file_with(data, size)) != (whole ? 1 : 0)) {
        std::fprintf(stderr, "fuzz_cx4_data_rom: the cross-check of a %zu-byte file gave the wrong answer\n", size);
        std::abort();
    }
    expect_table(expected, "the cross-check");

    fuzz_folder_file("roms/cx4.rom", data, size);
    if (cx4_load_firmware(g.cx4, g.rom_path.c_str()) != 1) std::abort();
    expect_table(expected, "the search found the file beside the ROM");
    remove_file(g.beside);

    fuzz_folder_file("env/cx4.rom", data, size);
    if (cx4_load_firmware(g.cx4, g.rom_path.c_str()) != 1) std::abort();
    expect_table(expected, "the search found the file KESTRUN_CX4_ROM names");
    remove_file(g.env_path);
    return 0;
}
