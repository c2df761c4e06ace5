// Life balloon, start routine: three lives, collected at once (runs on into
// CODE_B6A7FC) (see life_balloon_start.h).
//
// precision: effect
#include "life_balloon_start.h"

int CODE_B6A7F9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A7F9_M0X0", 0xB6A7F9, life_balloon_start::start<3, lbl::CODE_B6A7FC, true>);
}
