// Sweep rules of bank $BF: the hero states that tick the animation of the
// hero (the walk off and the drift states). Each row says why its routine
// cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

constexpr const char* kWhy =
    "a hero state that ticks the current sprite's animation (Anim_Advance, written, runs for real): the sprite in "
    "DP $82 and its script as the animation engine has them (anim_world; seeded script pointers send the tick "
    "into any listed code)";

void hero_anim(RoutineSweep& t, Entry& e) { anim_world(t, e); }

const RuleFile kRules{
    {.label = "CODE_BF9BCF", .why = kWhy, .fix = hero_anim},
    {.label = "CODE_BF9B31", .why = kWhy, .fix = hero_anim},
    {.label = "CODE_BF996B", .why = kWhy, .fix = hero_anim},
    {.label = "CODE_BF98DB", .why = kWhy, .fix = hero_anim},
};

} // namespace
} // namespace routine_sweep
