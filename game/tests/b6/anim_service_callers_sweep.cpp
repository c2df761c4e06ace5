// Sweep rules of bank $B6: routines whose runs reach the animation engine of
// bank $BE with a seeded sprite. Each row says why its routine cannot run
// from the seeded states alone; the sweep (game/tests/common/sweep_test.cpp)
// prints it with the test.
#include "sweep_fixers.h"
#include "recomp_labels.h"

namespace routine_sweep {
namespace {

// The engine's entries answer as stubs (their own sweeps run them): from a
// seeded slot and animation number they step a seeded script through the
// engine's commands and callbacks, which ends within no cap.
void engine_stubs(RoutineSweep& t, Entry&) {
    for (const KitLabel* l : {&lbl::Anim_Start, &lbl::Anim_Advance, &lbl::Player_SetAnimation, &lbl::CODE_BE8092,
                              &lbl::CODE_BE8054})
        t.fix_stub(*l, StubReturn::kRtl);
}

constexpr const char* kWhy =
    "starts or advances a seeded sprite's animation: the animation engine's entries answer as stubs "
    "(engine_stubs; a seeded script runs through the engine's commands and callbacks within no cap)";

const RuleFile kRules{
    {.label = "CODE_B6BE06", .why = kWhy, .fix = engine_stubs},
};

} // namespace
} // namespace routine_sweep
