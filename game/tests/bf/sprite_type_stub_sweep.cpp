// Sweep rules of bank $BF: the long-jump entries of sprite types $78 and $77.
// Each row says why its routine cannot run from the seeded states alone; the
// sweep (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "QVR1_NorSpr78_GreyBruiser_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the body it jumps to returns by RTL; "
            "it jumps to the Bruiser's state dispatcher, whose world is set up",
     .jsl = true,
     .fix = bruiser_world},
    {.label = "QVR1_NorSpr77_CreditsController_Main",
     .why = "a sprite main routine reached from the sprite pass's JSL: the body it jumps to returns by RTL; "
            "it jumps to the credits sequencer's far entry, whose service table is filled",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry&) { credits_services(t); }},
};

} // namespace
} // namespace routine_sweep
