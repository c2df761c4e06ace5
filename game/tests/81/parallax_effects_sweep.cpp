// Sweep rules of bank $81: the sprite palette effect copy and the sine and
// cosine multiplies. Each row says why its routine cannot run from the
// seeded states alone; the sweep (game/tests/common/sweep_test.cpp) prints
// it with the test.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The copy runs from the caller's X until X equals $0DF0: an odd X or one
// past it never meets the end.
void copy_start(RoutineSweep& t, Entry& e) { e.x = static_cast<uint16_t>((t.rng_() % 0x06F8) * 2); }

const RuleFile kRules{
    {.label = "CODE_8199A9",
     .why = "X is the even start offset below $0DF0 that its callers pass (the loop ends only at X = $0DF0)",
     .fix = copy_start},
};

} // namespace
} // namespace routine_sweep
