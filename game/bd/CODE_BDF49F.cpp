// Long entry of the free extra-slot search: JSR to CODE_BDF4A3, then RTL.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F49F  20 A3 F4     JSR $F4A3
//   $BD:F4A2  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF49F_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF4A3);  // JSR $F4A3
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF49F_ns

int CODE_BDF49F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF49F_M0X0", 0xBDF49F, CODE_BDF49F_ns::body);
}
