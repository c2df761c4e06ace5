// Sweep rules of bank $BF: a hero routine that starts an animation. Each row
// says why its routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The animation started is $3A plus the type of the hero's mount less 9:
// the mount words ($0512 + hero) name slot 0, whose type word $0D45 makes
// it $70, one of the animations whose script anim_world places; the second
// hero's number lies $68 higher ($D8), and its script is placed too. Binary
// mode, as the sprite pass runs the hero (a decimal sum names another
// number).
void hero_anim(RoutineSweep& t, Entry& e) {
    anim_world(t, e);
    e.flags &= static_cast<uint8_t>(~0x08);
    anim_scripts_for(t, {0xD8});
    t.fix_wram_word(0x0512, 0x0000);
    t.fix_wram_word(0x0514, 0x0000);
    t.fix_wram_word(0x0D45, 0x003F);
}

const RuleFile kRules{
    {.label = "CODE_BF98AC",
     .why = "starts a hero animation (CODE_BE8092 and the animation engine, written, run for real): the sprite in "
            "DP $82 and its script as the animation engine has them (anim_world; seeded script pointers send the "
            "stepper into any listed code)",
     .fix = hero_anim},
};

} // namespace
} // namespace routine_sweep
