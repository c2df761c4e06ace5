// Sweep rules of bank $BF: the position exchange of the two heroes.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_BF8B97",
     .why = "X is a hero slot (2 or 4), which becomes DP $82 for Player_SetAnimation with A = 1: that animation's "
            "script a small looping script of the animation engine's world (anim_world; a seeded slot and "
            "script table send the start anywhere)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_world(t, e);
             e.x = t.rng_() % 2 ? 4 : 2;
         }},
};

} // namespace
} // namespace routine_sweep
