// Side entry from the right: start offset -80, X speed -3.0, then the
// shared tail CODE_808787 (see side_entry.h).
//
// precision: effect
#include "side_entry.h"

int CODE_808725_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_808725_M0X0", 0x808725, side_entry::enter_from_side<0xFFB0, 0xFD00>);
}
