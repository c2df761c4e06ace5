// A lone return: the early exit of CODE_BFAF69, reached by its branch; the RTS
// ends the call that entered CODE_BFAF69.
//
// precision: effect
//
//   $BF:AF68  60           RTS
#include "recomp_labels.h"

namespace CODE_BFAF68_ns {

KIT_EFFECT_BODY(lone_return) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_BFAF68_ns

int CODE_BFAF68_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFAF68_M0X0", 0xBFAF68, CODE_BFAF68_ns::lone_return);
}
