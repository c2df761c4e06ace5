// Sweep rules of bank $80: the map screen's set-up body, the second entry
// that runs on into it and the first entry that holds its own copy of it.
#include "sweep_fixers.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The map's world: D = 0 as the screen code has it, MapNumber (DP $02) one of
// four maps, and the cartridge tables it indexes naming sources in cartridge
// ROM (map_source_tables). Without it the seeded number reads table words the
// image leaves zero, so the uploads read bank $00 from offset 0 on, through
// WRAM into the I/O area, where reads of the blank and counter registers
// depend on the clock.
void map_world(RoutineSweep& t, Entry& e) {
    e.d = 0;
    const uint16_t map = static_cast<uint16_t>(t.rng_() % 4);
    t.fix_wram_word(0x0002, map);
    map_source_tables(t);
}

// The entry CODE_80E225: A is the map number it stores in MapNumber, one of
// the four maps; the song start stubbed and an INC of a spare word after the
// RAM clear's return (map_set_up_entry).
void map_entry(RoutineSweep& t, Entry& e) {
    map_world(t, e);
    e.a = static_cast<uint16_t>(t.rng_() % 4);
    map_set_up_entry(t);
}

// The screen changes that jump to the entry: CODE_80E165 passes map 0;
// CODE_80E1F8 the map byte of $BC:F44B for EntranceNumber, here one of eight
// entrances whose byte is a map of the four or 0 (its other road).
void map_entry_caller(RoutineSweep& t, Entry& e) {
    map_world(t, e);
    map_set_up_entry(t);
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
            "stubbed (it waits for the sound CPU); INC $1F80 in the gap after the RAM clear's return",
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
