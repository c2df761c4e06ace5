// Sweep rules of bank $81: the terrain query. Each row says why its routine
// cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// A terrain handler as the query's tail jump enters it: X the querying
// slot's offset, one of either sprite pass (the sprite code of both type
// dispatches queries the terrain for the slot it runs; the handlers read its
// y at $0BC1,X), D = 0 as the sprite code runs, the slot in $08AB,
// the level map's banks at [$D5] work RAM as the level set-up leaves them
// (tilemap_banks: the cell lookups read the map through [$D3]), and the
// bank of the attribute pointer [$D7] work RAM ($7E or $7F) too.
void terrain_handler_entry(RoutineSweep& t, Entry& e) {
    e.d = 0;
    tilemap_banks(t, e, true);
    t.fix_wram_byte(0xD9, (t.rng_() & 1) ? 0x7F : 0x7E);
    e.x = sweep_pass_slot(t);
    t.fix_wram_word(0x08AB, e.x);
}

constexpr const char* kHandlerWhy =
    "a terrain handler as the query's tail jump enters it: X the querying slot's offset, one of either sprite "
    "pass, also in $08AB (the sprite code queries only for the slot it runs), D = 0, the map banks at [$D5] work RAM and binary mode "
    "(tilemap_banks) and the attribute pointer's bank (dp $D9) $7E or $7F, as the level set-up leaves them";

const RuleFile kRules{
    {.label = "CODE_81800D", .why = kHandlerWhy, .jsl = true, .fix = terrain_handler_entry},
    {.label = "CODE_818168", .why = kHandlerWhy, .jsl = true, .fix = terrain_handler_entry},
    {.label = "CODE_81831B", .why = kHandlerWhy, .jsl = true, .fix = terrain_handler_entry},
    {.label = "Collision_GetSurfaceYAtPoint",
     .why = "the query's tail jump through $1B0F: a handler's address there, the handlers stubbed; X a slot "
            "offset of either sprite pass, as the sprite code of both type dispatches (CODE_BF808A, "
            "CODE_BF8171) queries it for the slot it runs (pass_terrain_slot_query; a seeded X is no slot)",
     .jsl = true,
     .fix = pass_terrain_slot_query},
    {.label = "CODE_818003",
     .why = "the query's tail jump through $1B0F: a handler's address there, the handlers stubbed",
     .jsl = true,
     .fix = terrain_handler},
};

} // namespace
} // namespace routine_sweep
