// Sweep rules of bank $80: the map screen's set-up body, the second entry
// that runs on into it and the first entry that holds its own copy of it.
#include "sweep_fixers.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// Where the rule puts the four maps' entrance lists (free cartridge bytes of
// bank $BC past the per-entrance tables).
constexpr uint16_t kEntranceLists = 0xFE00;

// What the body reads of the game's state and the cartridge, as the screen
// flow leaves it: the player mode one of one player, two players (DP $42 =
// 2) one seed in two; the map bytes of the entrances ($BC:F44B, cartridge
// data) all on this map one seed in two (so that the other player's entrance
// lies on it), else each one of the four maps; the four maps' entrance lists
// ($BC:F3E2 + 2 x map, cartridge data) in free ROM of bank $BC, 0-12
// entrance numbers 1-255 ended by 0; the entrances' records ($7E:FC00 + 4n)
// present one in two, their state bytes ($7E:FAFC + n) 0-4 or seeded, and
// the gate word of the extra sprite ($7E:FFB1) as the records leave it or
// zero; ActiveHeroSelector 1 or 2. The state exchange of two-player mode
// (CODE_B89256) runs for real.
void map_body_world(RoutineSweep& t, uint16_t map) {
    t.fix_wram_word(0x42, (t.rng_() & 1) ? 2 : static_cast<uint16_t>(t.rng_() % 2));
    const bool one_map = t.rng_() & 1;
    for (uint32_t n = 0; n < 256; ++n)
        t.fix_rom_byte(0xBCF44B + n, one_map ? static_cast<uint8_t>(map) : static_cast<uint8_t>(t.rng_() % 4));
    for (uint32_t m = 0; m < 4; ++m) {
        const uint16_t list = static_cast<uint16_t>(kEntranceLists + 0x10 * m);
        t.fix_rom_word(0xBCF3E2 + 2 * m, list);
        const uint32_t count = static_cast<uint32_t>(t.rng_() % 13);
        for (uint32_t i = 0; i < count; ++i) t.fix_rom_byte(0xBC0000u + list + i, static_cast<uint8_t>(1 + t.rng_() % 255));
        t.fix_rom_byte(0xBC0000u + list + count, 0);
    }
    for (uint32_t n = 0; n < 256; ++n) {
        t.fix_wram_word(0x7EFC00 + 4 * n, (t.rng_() & 1) ? static_cast<uint16_t>(t.rand16() | 1) : 0);
        t.fix_wram_byte(0x7EFAFC + n, (t.rng_() & 1) ? static_cast<uint8_t>(t.rng_() % 5) : t.rand8());
    }
    if (t.rng_() % 4 == 0) t.fix_wram_word(0x7EFFB1, 0);
    // ActiveHeroSelector 1 or 2, as the hero switch keeps it (the heroes'
    // looks by the active hero).
    t.fix_wram_word(0x056F, static_cast<uint16_t>(1 + t.rng_() % 2));
}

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
    map_body_world(t, map);
}

// The entry CODE_80E225: A is the map number it stores in MapNumber, one of
// the four maps by the seed's index (map 0 has the extra sprite's search); the song start stubbed and an INC of a spare word after the
// RAM clear's return (map_set_up_entry).
void map_entry(RoutineSweep& t, Entry& e) {
    map_world(t, e);
    e.a = static_cast<uint16_t>(t.seed_index % 4);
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

constexpr const char* kWhy =
    "D = 0, MapNumber one of four maps, whose source tables (cartridge data) name sources in cartridge ROM "
    "(map_world); one or two players, the entrances' map bytes all on this map one seed in two, each map's "
    "entrance list (cartridge data) 0-12 entrances, their records present or not and their state bytes, the "
    "extra sprite's gate either way, ActiveHeroSelector 1 or 2";

const RuleFile kRules{
    {.label = "CODE_80E37B", .why = kWhy, .fix = map_world},
    {.label = "CODE_80E2E4", .why = kWhy, .fix = map_world},
    {.label = "CODE_80E225",
     .why = "A one of four maps by the seed's index, whose source tables name sources in cartridge ROM (map_world); the song start "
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
