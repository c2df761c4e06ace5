// Sweep rules of bank $B8: the hero slot set-up, whose hero animation start
// (Player_SetAnimation) runs for real.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_B8822B",
     .why = "the hero animation it starts runs for real: the animation engine's world (anim_world: its scripts "
            "and tables, the slot in CurrentSpriteSlot, D = 0); seeded script tables send the stepper's command "
            "jump to addresses no label holds, which the runtime hands to the interpreter",
     .fix = [](RoutineSweep& t, Entry& e) { anim_world(t, e); }},
};

} // namespace
} // namespace routine_sweep
