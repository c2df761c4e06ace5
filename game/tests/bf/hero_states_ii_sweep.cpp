// Sweep rules of bank $BF: the hero states of the run-in, the exit walk, the
// joining leap and the ropes whose animation start (Player_SetAnimation,
// written, runs for real) is given an animation number that the animation
// engine's world has no script for.
#include "sweep_fixers.h"

#include <initializer_list>

namespace routine_sweep {
namespace {

// The animation engine's world, with a small looping script also for the
// given hero animation numbers (for both heroes: the second hero's numbers
// lie $68 higher).
uint16_t hero_animations(RoutineSweep& t, Entry& e, std::initializer_list<uint16_t> numbers) {
    const uint16_t slot = anim_world(t, e);
    for (uint16_t n : numbers) {
        t.fix_rom_word(0xBE8572u + 2u * n, anim_script(t));
        t.fix_rom_word(0xBE8572u + 2u * (n + 0x68u), anim_script(t));
    }
    return slot;
}

const RuleFile kRules{
    {.label = "CODE_BF936E",
     .why = "ends by a long jump into Player_SetAnimation (runs for real) with animation 1, 5 or $60, whose "
            "scripts the animation engine's world gives (hero_animations); the follow-path rebuild runs in the "
            "current sprite's world; entered by JSL, as the state's frame is a long call",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { hero_animations(t, e, {1, 5, 0x60}); }},
    {.label = "CODE_BF952B",
     .why = "starts hero animation 8 (Player_SetAnimation runs for real), whose script the animation engine's "
            "world gives (hero_animations)",
     .fix = [](RoutineSweep& t, Entry& e) { hero_animations(t, e, {8}); }},
};

} // namespace
} // namespace routine_sweep
