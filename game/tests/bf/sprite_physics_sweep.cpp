// Sweep rules of bank $BF: sprite physics. Each row says why its routine cannot
// run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_BFAC45",
     .why = "the ledge test reads the slot of CurrentSpriteSlot: a main slot offset $02-$32 in X and DP $82, D = 0, decimal flag clear, DB = $80 "
            "(the sprite states call it on their slot's turn, with that slot); its terrain query jumps through $1B0F: a handler's address "
            "there, the handlers stubbed",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             physics_entry(t, e);
             terrain_handler(t, e);
         }},
    {.label = "CODE_BFAF38",
     .why = "the gravity step reads the slot of CurrentSpriteSlot and the hero words of HeroIndex: a main slot offset $02-$32 in X and DP $82, D = 0, decimal flag clear, DB = $80 "
            "(the sprite states call it on their slot's turn, with that slot)",
     .fix = physics_entry},
    {.label = "CODE_BFAF4E",
     .why = "the gravity step reads the slot in X: a main slot offset $02-$32 in X and DP $82, D = 0, decimal flag clear, DB = $80 "
            "(the sprite states call it on their slot's turn, with that slot)",
     .fix = physics_entry},
    {.label = "CODE_BFAF97",
     .why = "the horizontal move reads the slot in X: a slot offset of either sprite pass in X and DP $82 (the sprites' movement of both type dispatches, CODE_BF808A's and CODE_BF8171's, moves with it), D = 0, decimal flag clear, DB = $80 (physics_entry_at, sweep_pass_slot: the moving sprite's own slot, no other offset)",
     .fix = [](RoutineSweep& t, Entry& e) { physics_entry_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BFB0D1",
     .why = "the horizontal move reads the slot in X: a slot offset of either sprite pass in X and DP $82 (the sprites' movement of both type dispatches, CODE_BF808A's and CODE_BF8171's, moves with it), D = 0, decimal flag clear, DB = $80 (physics_entry_at, sweep_pass_slot: the moving sprite's own slot, no other offset)",
     .fix = [](RoutineSweep& t, Entry& e) { physics_entry_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BFB0FE",
     .why = "the vertical move reads the slot in X: a slot offset of either sprite pass in X and DP $82 (the sprites' movement of both type dispatches, CODE_BF808A's and CODE_BF8171's, moves with it), D = 0, decimal flag clear, DB = $80 (physics_entry_at, sweep_pass_slot: the moving sprite's own slot, no other offset)",
     .fix = [](RoutineSweep& t, Entry& e) { physics_entry_at(t, e, sweep_pass_slot(t)); }},
};

} // namespace
} // namespace routine_sweep
