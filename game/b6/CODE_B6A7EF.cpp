// Life balloon, start routine: one life, collected at once (CODE_B6A7FC)
// (see life_balloon_start.h).
//
// precision: effect
#include "life_balloon_start.h"

int CODE_B6A7EF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A7EF_M0X0", 0xB6A7EF, life_balloon_start::start<1, lbl::CODE_B6A7FC, false>);
}
