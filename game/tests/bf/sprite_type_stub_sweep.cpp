// Sweep rules of bank $BF: the long-jump entries of sprite types $78 and $77.
// Each row says why its routine cannot run from the seeded states alone; the
// sweep (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "QVR1_NorSpr78_GreyBruiser_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the body it jumps to returns by RTL",
     .jsl = true},
    {.label = "QVR1_NorSpr77_CreditsController_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the body it jumps to returns by RTL",
     .jsl = true},
};

} // namespace
} // namespace routine_sweep
