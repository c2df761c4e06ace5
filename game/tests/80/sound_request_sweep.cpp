// Sweep rules of bank $80: sound-effect requests. Each row says why its routine
// cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    sound_request("CODE_809813"),
};

} // namespace
} // namespace routine_sweep
