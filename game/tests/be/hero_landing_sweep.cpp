// Sweep rules of bank $BE for the routines whose seeded runs, once the hero
// landing check CODE_BE962C has bytes, wander into it through the real
// animation engine with a seeded direct page, data bank and engine words
// that no caller gives it (the run goes on from seeded return addresses,
// translated on one side and interpreted on the other).
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// As the call command enters a hero callback: JSL, X = CurrentSpriteSlot,
// DB = $BE, in the animation engine's world (anim_world).
void in_anim_world(RoutineSweep& t, Entry& e) {
    e.x = anim_world(t, e);
    e.db = 0xBE;
}

const RuleFile kRules{
    {.label = "bank_BE_9251",
     .why = "a hero callback of the call command that runs the fall-back choice CODE_BE9C96 and so the real "
            "Player_SetAnimation: X = DP $82 a slot offset in the animation engine's world, DP $84 0 or 2, DB = "
            "$BE (anim_world), so that the engine's per-frame routine words are the world's and not seeded; "
            "entered by JSL, as the call command enters it",
     .jsl = true,
     .fix = in_anim_world},
};

} // namespace
} // namespace routine_sweep
