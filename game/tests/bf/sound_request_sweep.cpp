// Sweep rules of bank $BF: sound-effect requests. Each row says why its routine
// cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    // Callers of the sound request entries and of the command submission.
    sound_request("Sound_QueueSFX_Far"),
    sound_request("Sound_QueueSFX"),
    sound_request("CODE_BFFB16"),
    sound_request("Sound_QueueSFX_Alt_Far"),
    sound_request("CODE_BFFAFA"),
    sound_request("CODE_BFFB03"),
    sound_request("Sound_QueueSFX_Alt2_Far"),
    sound_request("CODE_BFFB2B"),
    sound_request("CODE_BFFB34"),
    sound_request("CODE_BFFB3A"),
    sound_request("CODE_BFFB3E"),
    sound_request("CODE_BFFB19"),
    sound_request("CODE_BFFAE7"),
};

} // namespace
} // namespace routine_sweep
