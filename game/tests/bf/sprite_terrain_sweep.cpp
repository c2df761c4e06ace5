// Sweep rules of bank $BF: the sprites' terrain collision. Each row says why
// its routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_BFACB3",
     .why = "its terrain query jumps through $1B0F: a handler's address there, the handlers stubbed; X a slot "
            "offset (the sprite states call it on their slot's turn, with that slot in X)",
     .fix = terrain_slot_query},
    {.label = "Sprite_TerrainCollisionA",
     .why = "its terrain query jumps through $1B0F: a handler's address there, the handlers stubbed; X a slot "
            "offset (the sprite states call it on their slot's turn, with that slot in X)",
     .fix = terrain_slot_query},
    {.label = "Sprite_TerrainCollisionB",
     .why = "its terrain queries jump through $1B0F: a handler's address there, the handlers stubbed; X and DP $82 "
            "a slot offset of either sprite pass, as the sprite states of both type dispatches (CODE_BF808A, "
            "CODE_BF8171) call it (pass_terrain_slot_query: the slot whose turn it is, no other offset)",
     .fix = pass_terrain_slot_query},
};

} // namespace
} // namespace routine_sweep
