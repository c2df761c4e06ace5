// The far animation entries' plain long return.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BE845A_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);
}

} // namespace CODE_BE845A_ns

int CODE_BE845A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE845A_M0X0", 0xBE845A, CODE_BE845A_ns::body);
}
