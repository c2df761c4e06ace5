// Fuzzes the CX4 data-ROM cross-check: arbitrary bytes as the data-ROM file,
// compared with the computed table (which a differing file replaces), and
// the same file found beside a ROM path.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "snes/coproc/cx4/cx4.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    const char* path = fuzz_file_with(data, size);
    static Cx4State* cx4 = cx4_create(nullptr, 0, nullptr, 0);
    if (!cx4) return 0;
    cx4_synthesize_data_rom(cx4);
    const int r = cx4_cross_check_data_rom(cx4, path);
    if (r != (size >= 3072 ? 1 : 0)) std::abort();
    for (uint32_t i = 0; i < 1024; ++i)
        if (cx4_data_rom_entry(cx4, i) > 0xFFFFFF) std::abort();
    if (!cx4_data_rom_ready(cx4)) std::abort();
    return 0;
}
