// Sweep rules of bank $81: tilemap streaming. Each row says why its routine
// cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The row builders' tail as they run on into it: D = 0, DB = $80 (the
// builders' tail runs with the low-WRAM bank), binary mode (its loop steps
// by INX to an end offset); the section offset $08A1 0 or $C0 by the seed's
// index, as the level set-up leaves it; the camera x seeded.
void row_tail(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x80;
    t.fix_wram_word(0x08A1, t.seed_index % 2 ? 0x00C0 : 0x0000);
    t.fix_wram_word(0x088B, t.rand16());
}

const RuleFile kRules{
    {.label = "Level_BuildTilemapColumn_TypeA",
     .why = "the map bank [$D5] is $7E or $7F and the tail's bank [$D6] $7E or $80, the work-RAM banks the "
            "level set-up stores there (tilemap_banks), the section offset 0 or $C0, binary mode",
     .fix = [](RoutineSweep& t, Entry& e) { tilemap_banks(t, e, false); }},
    {.label = "Level_BuildTilemapColumn_TypeB",
     .why = "the map bank [$D5] and the metatile set bank [$D6] are $7E or $7F, the work-RAM banks the level "
            "set-up stores there (tilemap_banks), the section offset 0 or $C0, binary mode",
     .fix = [](RoutineSweep& t, Entry& e) { tilemap_banks(t, e, true); }},
    {.label = "CODE_818A18",
     .why = "the row builders' tail: D = 0, DB = $80, binary mode; the section offset 0 or $C0 by the seed's "
            "index, as the level set-up leaves it; the camera x seeded",
     .jsl = true,
     .fix = row_tail},
    {.label = "CODE_818B60",
     .why = "entered by JSL (the row builder it jumps to returns by RTL); the map bank [$D5] is $7E or $7F "
            "and the tail's bank [$D6] $7E or $80, the section offset 0 or $C0, binary mode",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { tilemap_banks(t, e, false); }},
    {.label = "CODE_818B6B",
     .why = "entered by JSL (the row builder it jumps to returns by RTL); the map bank [$D5] is $7E or $7F "
            "and the tail's bank [$D6] $7E or $80, the section offset 0 or $C0, binary mode",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { tilemap_banks(t, e, false); }},
    {.label = "CODE_818CE7",
     .why = "entered by JSL (the column builder it jumps to returns by RTL); the map bank [$D5] and the "
            "metatile set bank [$D6] are $7E or $7F, the section offset 0 or $C0, binary mode",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { tilemap_banks(t, e, true); }},
};

} // namespace
} // namespace routine_sweep
