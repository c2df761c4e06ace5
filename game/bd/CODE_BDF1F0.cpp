// Long entry of the sprite palette get-or-load (A = palette id): JSR to
// CODE_BDF1F4, then RTL.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F1F0  20 F4 F1     JSR $F1F4
//   $BD:F1F3  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF1F0_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF1F4);  // JSR $F1F4
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF1F0_ns

int CODE_BDF1F0_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF1F0_M0X0", 0xBDF1F0, CODE_BDF1F0_ns::body);
}
