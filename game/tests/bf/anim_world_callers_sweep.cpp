// Sweep rules of bank $BF: routines that start or advance an animation
// through the real animation engine of bank $BE, given the engine's world
// (anim_world): from seeded script pointers and animation numbers the
// engine reads its scripts from the low WRAM mirror of bank $BE, which the
// run itself writes, and the two runs part.
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// The hero in slot 2 or 4 (X); animation $61 of either hero has a script.
void hero_animation(RoutineSweep& t, Entry& e) {
    anim_world(t, e);
    e.x = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    anim_scripts_for(t, {0x61}, true);
    e.flags &= static_cast<uint8_t>(~0x08);
}

// The sprite code's world with a slot of either sprite pass (both type
// dispatches, CODE_BF808A's and CODE_BF8171's, reach the smoke puff's main)
// and the slot's animation in the engine's world; the off-screen check of
// bank $BD, described by its effect, answers as a stub.
void animated_main_slot(RoutineSweep& t, Entry& e) {
    anim_world(t, e);
    const uint16_t slot = support_world_at(t, e, sweep_pass_slot(t));
    t.fix_stub(lbl::CODE_BDF421, StubReturn::kRtl);
    t.fix_wram_word(wram::AnimNumber + slot, static_cast<uint16_t>(t.rng_() % 8));
    t.fix_wram_word(wram::AnimScriptPointer + slot, static_cast<uint16_t>(anim_script(t) + 3 * (t.rng_() % 4)));
    t.fix_wram_word(0x130D + slot, 0x0000);
    t.fix_wram_word(0x1341 + slot, kAnimFrameRoutine);
}

const RuleFile kRules{
    {.label = "CODE_BF9C86",
     .why = "starts animation $61 of the hero in slot X (2 or 4) through the real Player_SetAnimation, on the "
            "scripts of the animation engine's world (hero_animation)",
     .fix = hero_animation},
    {.label = "CODE_BFEF96",
     .why = "a slot's state routine in the sprite code's world with a slot of either sprite pass (support_world_at, "
            "sweep_pass_slot) whose animation tick runs for "
            "real on the scripts of the animation engine's world (animated_main_slot); the off-screen check, "
            "described by its effect, answers as a stub; entered by JSL, as the sprite pass's long call enters it",
     .jsl = true,
     .fix = animated_main_slot},
};

} // namespace
} // namespace routine_sweep
