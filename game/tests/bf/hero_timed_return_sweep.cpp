// Sweep rules of bank $BF: the return of both heroes to their saved
// positions, whose animation start (Player_SetAnimation, written) runs for
// real on the hero in X.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The animation engine's world with scripts for animation $60 of both heroes
// ($60 and $C8), and X a hero's slot offset (2 or 4).
void hero_slot_animation_60(RoutineSweep& t, Entry& e) {
    anim_world(t, e);
    anim_scripts_for(t, {0x60}, true);
    e.x = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
}

const RuleFile kRules{
    {.label = "CODE_BF9AFC",
     .why = "points CurrentSpriteSlot and HeroIndex at the hero in X and starts animation $60 on it "
            "(Player_SetAnimation runs for real): X a hero's slot offset, the animation engine's world with "
            "scripts for animations $60 and $C8",
     .fix = hero_slot_animation_60},
};

} // namespace
} // namespace routine_sweep
