/*
 * Computes the chip's 1024 constants with integer and floating-point maths, then lets a file
 * overrule them. cx4_load_firmware builds the table first and then tries candidate files in order
 * until one can be compared, so the table is filled even when no file exists. Both steps write the
 * data_rom array of the shared record, which the interpreter reads; the synthesis also raises
 * data_rom_ready.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "cx4.h"
#include "cx4_internal.h"
#include "util/file_sync.h"
#include "util/env.h"

// The chip's data ROM of mathematical constants, computed from closed forms,
// and the optional comparison with a data-ROM file.

namespace {

constexpr double kPi = 3.141592653589793;

uint32_t floor24(double v) { return (uint32_t)((int64_t)std::floor(v) & 0xFFFFFF); }

uint64_t isqrt(uint64_t n) {
    // The double root can round to a neighbour of the integer root, so the two loops move r until
    // r*r <= n < (r+1)*(r+1).
    uint64_t r = (uint64_t)std::sqrt((double)n);
    while (r * r > n) --r;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r;
}

} // namespace

void cx4_synthesize_data_rom(Cx4State* cx4) {
    if (!cx4) return;
    uint32_t* t = cx4->data_rom;
    // Entry 0 is set by hand to avoid a division by zero; entry 3 is 0x800000 / 3 = 0x2AAAAA.
    for (uint32_t i = 0; i < 256; ++i) t[i] = i == 0 ? 0xFFFFFF : (0x800000u / i) & 0xFFFFFF;
    // The shift by 40 leaves 20 fraction bits in the root: i = 4 gives 2 << 20 = 0x200000.
    for (uint32_t i = 0; i < 256; ++i) t[256 + i] = (uint32_t)(isqrt((uint64_t)i << 40) & 0xFFFFFF);
    for (uint32_t i = 0; i < 128; ++i) {
        const double x = (kPi * i) / 256;
        t[512 + i] = floor24(std::sin(x) * 16777216.0);
        t[640 + i] = floor24((16777216.0 / kPi) * std::asin(i / 128.0));
        // tan(pi/4) can come out just under 1 in a double and floor to 0x00FFFF, so entry 64 is
        // fixed at exactly 1.0 with 16 fraction bits.
        t[768 + i] = i == 64 ? 0x010000 : floor24(std::tan(x) * 65536.0);
        const double c = std::floor(std::cos(x) * 16777216.0);
        // cos(0) scales to 0x1000000, which the mask would turn into 0, so it is capped at the
        // largest 24-bit value.
        t[896 + i] = c > 16777215.0 ? 0xFFFFFF : (uint32_t)((int64_t)c & 0xFFFFFF);
    }
    cx4->data_rom_ready = 1;
}

int cx4_cross_check_data_rom(Cx4State* cx4, const char* path) {
    if (!cx4 || !path) return 0;
    // Only a regular file, opened without waiting (a named pipe or a device
    // under the name is refused at once), and only its first 3072 bytes.
    uint64_t size = 0;
    FileOpenStatus status;
    FILE* f = fopen_regular_file(path, UINT64_MAX, &size, &status);
    if (!f) return 0;
    uint8_t bytes[3 * kCx4DataRomEntries];
    const size_t got = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    if (got < sizeof bytes) {
        std::fprintf(stderr, "[cx4] %s is %u bytes, expected 3072 — ignoring\n", path, (unsigned)got);
        return 0;
    }
    uint32_t differing = 0, first = 0;
    for (uint32_t i = 0; i < kCx4DataRomEntries; ++i) {
        const uint32_t v = bytes[3 * i] | (bytes[3 * i + 1] << 8) | ((uint32_t)bytes[3 * i + 2] << 16);
        if (v != cx4->data_rom[i] && differing++ == 0) first = i;
    }
    if (differing == 0) {
        std::fprintf(stderr, "[cx4] data ROM synthesis VERIFIED bit-exact against %s (1024/1024)\n", path);
        return 1;
    }
    const uint32_t file_value =
        bytes[3 * first] | (bytes[3 * first + 1] << 8) | ((uint32_t)bytes[3 * first + 2] << 16);
    // Reported before the copy below, which overwrites the synthesized entry shown here.
    std::fprintf(stderr,
                 "\n[cx4] ***  SYNTHESIS MISMATCH  ***\n[cx4] %u of 1024 synthesized entries differ from %s "
                 "(first at %u:\n[cx4] synth=%#08x file=%#08x). Trusting the FILE and continuing.\n"
                 "[cx4] %s and the synthesized table differ; the file's table is used.\n"
                 "[cx4] If %s is not a CX4 data ROM, remove it (or point KESTRUN_CX4_ROM elsewhere).\n\n",
                 differing, path, first, cx4->data_rom[first], file_value, path, path);
    for (uint32_t i = 0; i < kCx4DataRomEntries; ++i)
        cx4->data_rom[i] = bytes[3 * i] | (bytes[3 * i + 1] << 8) | ((uint32_t)bytes[3 * i + 2] << 16);
    return 1;
}

int cx4_load_firmware(Cx4State* cx4, const char* rom_path) {
    if (!cx4) return 1;
    cx4_synthesize_data_rom(cx4);
    const char* env = env_value("KESTRUN_CX4_ROM");
    // A file that cannot be opened or is too short returns 0, and the search goes on with the
    // fixed names.
    if (env && *env && cx4_cross_check_data_rom(cx4, env)) return 1;
    static const char* const kFixed[] = {"cx4.rom", "cx4.data.rom", "firmware/cx4.rom"};
    for (const char* candidate : kFixed)
        if (cx4_cross_check_data_rom(cx4, candidate)) return 1;
    if (rom_path && *rom_path && std::strlen(rom_path) < 1008) {
        std::string dir(rom_path);
        const size_t cut = dir.find_last_of("/\\");
        // Keeps the separator: games/x.sfc leads to games/cx4.rom, while a bare file name leads to
        // plain cx4.rom.
        dir = cut == std::string::npos ? std::string() : dir.substr(0, cut + 1);
        dir += "cx4.rom";
        if (cx4_cross_check_data_rom(cx4, dir.c_str())) return 1;
    }
    std::fprintf(stderr,
                 "[cx4] data ROM synthesized from closed forms (no cx4.rom present to cross-check "
                 "against; none is required)\n");
    return 1;
}

uint32_t cx4_data_rom_entry(const Cx4State* cx4, uint32_t index) {
    return cx4 ? cx4->data_rom[index & (kCx4DataRomEntries - 1)] : 0;
}
