// Long entry of the free-slot search among offsets 2 to 28: JSR to
// CODE_BDF3A2, then RTL.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F39E  20 A2 F3     JSR $F3A2
//   $BD:F3A1  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF39E_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF3A2);  // JSR $F3A2
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF39E_ns

int CODE_BDF39E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF39E_M0X0", 0xBDF39E, CODE_BDF39E_ns::body);
}
