// Sweep rules of bank $B8: leaving a level area. The exit reads the
// entrance tables the cartridge gives (the level flags at $81:D102, the
// progress indices at $BC:BABA), which the listing image leaves zero; the
// rule gives the entries of the entrances at hand.
#include "sweep.h"
#include "recomp_labels.h"
#include "wram/level_flow.h"
#include "wram/level_frame.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// An entrance 0-229, the game's numbers.
uint16_t entrance(RoutineSweep& t) { return static_cast<uint16_t>(t.rng_() % 230); }

// The exit as the level's end gives it: D = 0, binary mode; EntranceNumber an
// entrance ($61, the one with its own side-area rule, in half the side-area returns),
// each hero's HeroExitEntrance an entrance, AreaReturnEntrance an entrance or
// (a trip from a side area) its negative (from $61: positive in three of
// the four such seeds, the heroes' exit entrances side areas, level flags
// bit 5, in two of them). The road by seed: LevelFlags bit 5
// (a side area's return) or bit 10 (a mount trip) in one seed of eight each,
// a destination whose level flags (LevelFlagsTable, $81:D102 + 2 x entrance)
// have bit 5, 10 or 11 (a side area of the same level) in one of eight, the
// level left in the others; the progress index of the current entrance
// ($BC:BABA + entrance) one of the exit pairs' $E0-$E5 or the level $68, or
// another level's, by the seed's index (so that each index meets the
// level-left roads). The level-entry screen set-up
// CODE_80EAA6 and the save CODE_B89633, into which the $68 road runs, and the
// after-level flow CODE_808159, into which the level's exit jumps (it runs on
// into the next screen, past the clock cap), are stubs: their own sweeps
// cover them.
void level_exit(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    // The exit's road, by the seed's index: a side area's return (every other one from entrance $61),
    // a mount trip, a side area of the same level, or (five seeds in eight) the level left.
    const uint32_t road = static_cast<uint32_t>(t.seed_index) % 8;
    const uint16_t here = road == 0 && t.seed_index / 8 % 2 == 0 ? uint16_t{0x61} : entrance(t);
    t.fix_wram_word(wram::EntranceNumber, here);
    uint16_t exits[2] = {entrance(t), entrance(t)};
    t.fix_wram_word(wram::HeroExitEntrance, exits[0]);
    t.fix_wram_word(wram::HeroExitEntrance + 2, exits[1]);
    const uint16_t back = entrance(t);
    // From entrance $61 (seeds 0, 16, 32 and 48 of each 64): the return entrance an entrance in three of the
    // four, whose hero's exit entrance is a side area (level flags bit 5) in two, its negative in one.
    const bool from_61 = here == 0x61 && road == 0;
    const int side_case = t.seed_index / 16 % 4;
    const bool negative = from_61 ? side_case == 3 : t.rng_() % 2 == 0;
    t.fix_wram_word(wram::AreaReturnEntrance, negative ? static_cast<uint16_t>(-back) : back);
    uint16_t flags = static_cast<uint16_t>(t.rand16() & ~0x0420);
    if (road == 0) flags |= 0x0020;
    if (road == 1) flags |= 0x0400;
    t.fix_wram_word(wram::LevelFlags, flags);
    static const uint16_t kFlagBits[] = {0x0020, 0x0400, 0x0800};
    for (uint16_t n : {here, exits[0], exits[1]})
        t.fix_rom_word(0x81D102u + 2u * n, static_cast<uint16_t>((t.rand16() & ~0x0C20) |
                                                                 (road == 2 ? kFlagBits[t.rng_() % 3] : 0)));
    if (from_61 && side_case % 2 == 0)
        for (uint16_t n : exits)
            if (n != here) t.fix_rom_word(0x81D102u + 2u * n, static_cast<uint16_t>(t.rand16() | 0x0020));
    static const uint8_t kIndices[] = {0xE0, 0xE1, 0xE5, 0xE2, 0xE3, 0xE4, 0x68, 0x68};
    const uint32_t pick = static_cast<uint32_t>(t.seed_index) % 10; // each index met on the level-left roads
    t.fix_rom_byte(0xBCBABAu + here, pick < 8 ? kIndices[pick] : static_cast<uint8_t>(t.rng_() % 0xE0));
    t.fix_stub(lbl::CODE_80EAA6, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B89633, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_808159, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "Level_HandleExit",
     .why = "the level's end runs it with the entrances as the game numbers them (level_exit): the current "
            "entrance, the heroes' exit entrances and the return entrance 0-229 (from $61 the return entrance "
            "positive and the exits side areas in two seeds of four), the exit's road by seed (a side "
            "area's return, a mount trip, a side area of the level, the level left), the level-flag words and progress index of those entrances of the cartridge's kinds "
            "(the exit pairs $E0-$E5 and $68 among them); the level-entry screen, the save and the after-level "
            "flow are stubs",
     .jsl = true,
     .fix = level_exit},
};

} // namespace
} // namespace routine_sweep
