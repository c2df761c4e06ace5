// Octopus, trigger test: one or two trigger lines on the active hero's x or
// y (see trigger_lines.h). Called by JSR from the waiting state
// CODE_B6AA34 with X = the slot; returns carry set when the trigger fires.
//
// precision: effect
#include "trigger_lines.h"

int CODE_B6AA85_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AA85_M0X0", 0xB6AA85, trigger_lines::trigger_test);
}
