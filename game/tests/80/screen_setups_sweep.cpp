// Sweep rules of bank $80: the screen set-ups and the level-start hero
// set-up. Each row says why its routine cannot run from the seeded states
// alone; the sweep (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_8084BC",
     .why = "the heroes' init scripts live in the cartridge ($B5:856D, $B5:859F), which the sweep leaves zero: "
            "the init-script runner answers as a stub",
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_B58052, StubReturn::kRtl); }},
};

} // namespace
} // namespace routine_sweep
