// Sweep rules of bank $80: the map screen's set-up body, the second entry
// that runs on into it and the first entry that holds its own copy of it.
#include "sweep.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The map's world: D = 0 as the screen code has it, MapNumber (DP $02) one of four maps, and the cartridge
// tables it indexes (tilemap and graphics sources at $80:E1AA and $80:E176,
// palette at $80:E1DE) naming sources in cartridge ROM. Without it the
// seeded number reads table words the image leaves zero, so the uploads read
// bank $00 from offset 0 on, through WRAM into the I/O area, where reads of
// the blank and counter registers depend on the clock.
void map_world(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t map = static_cast<uint16_t>(t.rng_() % 4);
    t.fix_wram_word(0x0002, map);
    for (uint32_t n = 0; n < 4; ++n) {
        t.fix_rom_word(0x80E1AA + 4 * n, static_cast<uint16_t>(0x8000 + 0x0800 * n));
        t.fix_rom_word(0x80E1AC + 4 * n, 0x00D1);
        t.fix_rom_word(0x80E176 + 4 * n, static_cast<uint16_t>(0x8000 + 0x0100 * n));
        t.fix_rom_word(0x80E178 + 4 * n, 0x00D2);
        t.fix_rom_word(0x80E1DE + 2 * n, static_cast<uint16_t>(0xA000 + 0x0100 * n));
    }
}

// The entry CODE_80E225: A is the map number it stores in MapNumber, one of
// the four maps; the song start waits for a sound CPU the fixture does not
// have, so it answers as a stub; NOPs stand in the three bytes after the RAM
// clear's return that no listing holds (the interpreter runs them).
void map_entry(RoutineSweep& t, Entry& e) {
    map_world(t, e);
    e.a = static_cast<uint16_t>(t.rng_() % 4);
    t.fix_stub(lbl::CODE_B99049, StubReturn::kRtl);
    for (uint32_t a = 0x80E2B9; a <= 0x80E2BB; ++a) t.fix_rom_byte(a, 0xEA);
}

// The screen changes that jump to the entry: CODE_80E165 passes map 0;
// CODE_80E1F8 the map byte of $BC:F44B for EntranceNumber, here one of eight
// entrances whose byte is a map of the four or 0 (its other road).
void map_entry_caller(RoutineSweep& t, Entry& e) {
    map_world(t, e);
    t.fix_stub(lbl::CODE_B99049, StubReturn::kRtl);
    for (uint32_t a = 0x80E2B9; a <= 0x80E2BB; ++a) t.fix_rom_byte(a, 0xEA);
    const uint16_t n = static_cast<uint16_t>(t.rng_() % 8);
    t.fix_wram_word(0x003E, n);
    t.fix_rom_byte(0xBCF44B + n, static_cast<uint8_t>(t.rng_() % 4));
}

constexpr const char* kWhy = "D = 0, MapNumber one of four maps, whose source tables (cartridge data) name sources in "
                             "cartridge ROM (map_world)";

const RuleFile kRules{
    {.label = "CODE_80E37B", .why = kWhy, .fix = map_world},
    {.label = "CODE_80E2E4", .why = kWhy, .fix = map_world},
    {.label = "CODE_80E225",
     .why = "A one of four maps, whose source tables name sources in cartridge ROM (map_world); the song start "
            "stubbed (it waits for the sound CPU); NOPs in the gap after the RAM clear's return",
     .fix = map_entry},
    {.label = "CODE_80E165",
     .why = "it jumps to the map set-up CODE_80E225 with map 0: its world as the entry's (map_entry_caller)",
     .fix = map_entry_caller},
    {.label = "CODE_80E1F8",
     .why = "it jumps to the map set-up CODE_80E225 with the map byte of EntranceNumber: one of eight entrances whose "
            "byte is one of the four maps or 0, and the entry's world (map_entry_caller)",
     .fix = map_entry_caller},
};

} // namespace
} // namespace routine_sweep
