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
     .fix = terrain_slot_query,
     .unreached = {{0xBFAD34, 0xBFAD3D,
                    "the climb of a 1-3 pixel rise in either sense: the terrain handlers answer as stubs "
                    "(terrain_handler), so the query's surface is the slot's x that Collision_GetSurfaceYAtPoint "
                    "loads, not a height of the level's terrain; TerrainTest.CollisionMovesAgainstTheTerrain "
                    "runs the climbs (\"climb 1\" to \"climb 3\", \"inverted step from 0\" and \"from 2\")"},
                   {0xBFAD7C, 0xBFAD7C,
                    "the landing of a falling sprite in the ordinary sense: the stubbed handlers give the slot's x "
                    "as the surface (as above), which a falling sprite's y passes by chance only; "
                    "TerrainTest.CollisionMovesAgainstTheTerrain runs it (\"falling lands\")"}}},
    {.label = "Sprite_TerrainCollisionB",
     .why = "its terrain queries jump through $1B0F: a handler's address there, the handlers stubbed; X and DP $82 "
            "a slot offset of either sprite pass, as the sprite states of both type dispatches (CODE_BF808A, "
            "CODE_BF8171) call it (pass_terrain_slot_query: the slot whose turn it is, no other offset)",
     .fix = pass_terrain_slot_query,
     .unreached = {{0xBFFBA7, 0xBFFBB1,
                    "the climb of a 1-8 pixel step below the slope limit: the terrain handlers answer as stubs "
                    "(terrain_handler), so the query's surface is the slot's x that Collision_GetSurfaceYAtPoint "
                    "loads, not a height of the level's terrain; CollisionBTest.CasesByDifferenceModeAndSurfaceBits "
                    "runs it (\"d 8 climbs below the limit\")"},
                   {0xBFFC9D, 0xBFFC9D,
                    "the pass-through step onto a surface 0-2 pixels up: the stubbed handlers give the slot's x as "
                    "the surface (as above); CollisionBTest.CasesByDifferenceModeAndSurfaceBits runs it (\"pass d 2 "
                    "onto the surface\")"}}},
};

} // namespace
} // namespace routine_sweep
