// Sweep rules of bank $BE: the animation-script callback that ends a life.
#include "sweep.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_BE9932",
     .why = "the game-flow transition it calls goes on into the next screen's set-up and never returns: a stub",
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::CODE_808131, StubReturn::kRtl); }},
};

} // namespace
} // namespace routine_sweep
