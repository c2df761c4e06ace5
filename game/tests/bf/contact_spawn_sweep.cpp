// Sweep rules of bank $BF: the contact handler that spawns an effect. Each
// row says why its routine cannot run from the seeded states alone; the
// sweep (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The spawn entry runs the initialisation script at $B5:884B, which the
// fixture image leaves empty: it answers as a stub.
void spawn_stub(RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl); }

const RuleFile kRules{
    {.label = "CODE_BFC745",
     .why = "the effect spawn runs an initialisation script the image leaves empty: a stub",
     .fix = spawn_stub},
};

} // namespace
} // namespace routine_sweep
