// Long entry of the sprite palette release (A = attribute word): JSR to
// CODE_BDF2DA, then RTL.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F2D6  20 DA F2     JSR $F2DA
//   $BD:F2D9  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF2D6_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF2DA);  // JSR $F2DA
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF2D6_ns

int CODE_BDF2D6_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF2D6_M0X0", 0xBDF2D6, CODE_BDF2D6_ns::body);
}
