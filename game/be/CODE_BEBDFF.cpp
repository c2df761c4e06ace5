// The shared near return of the mounted hero's spawn tests.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BEBDFF_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);
}

} // namespace CODE_BEBDFF_ns

int CODE_BEBDFF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEBDFF_M0X0", 0xBEBDFF, CODE_BEBDFF_ns::body);
}
