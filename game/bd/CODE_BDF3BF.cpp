// Long entry of the free-slot search among offsets 30 to 50: JSR to
// CODE_BDF3C3, then RTL.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F3BF  20 C3 F3     JSR $F3C3
//   $BD:F3C2  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF3BF_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF3C3);  // JSR $F3C3
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF3BF_ns

int CODE_BDF3BF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF3BF_M0X0", 0xBDF3BF, CODE_BDF3BF_ns::body);
}
