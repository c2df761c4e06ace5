// Sweep rules of bank $81: the terrain query. Each row says why its routine
// cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "Collision_GetSurfaceYAtPoint",
     .why = "the query's tail jump through $1B0F: a handler's address there, the handlers stubbed; X a slot "
            "offset (a seeded X reaches the I/O area, where the two runs' open bus differs)",
     .jsl = true,
     .fix = terrain_slot_query},
    {.label = "CODE_818003",
     .why = "the query's tail jump through $1B0F: a handler's address there, the handlers stubbed",
     .jsl = true,
     .fix = terrain_handler},
};

} // namespace
} // namespace routine_sweep
