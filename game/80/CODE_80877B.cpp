// Side entry from the left: start offset +80, X speed +3.0, then the shared
// tail CODE_808787 (see side_entry.h).
//
// precision: effect
#include "side_entry.h"

int CODE_80877B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_80877B_M0X0", 0x80877B, side_entry::enter_from_side<0x0050, 0x0300>);
}
