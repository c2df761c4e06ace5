// Life balloon, start routine: three lives, a floating balloon at rest (runs
// on into CODE_B6A7DD) (see life_balloon_start.h).
//
// precision: effect
#include "life_balloon_start.h"

int CODE_B6A7DA_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A7DA_M0X0", 0xB6A7DA, life_balloon_start::start<3, lbl::CODE_B6A7DD, true>);
}
