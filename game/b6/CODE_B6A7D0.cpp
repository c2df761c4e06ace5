// Life balloon, start routine: one life, a floating balloon at rest
// (CODE_B6A7DD) (see life_balloon_start.h).
//
// precision: effect
#include "life_balloon_start.h"

int CODE_B6A7D0_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A7D0_M0X0", 0xB6A7D0, life_balloon_start::start<1, lbl::CODE_B6A7DD, false>);
}
