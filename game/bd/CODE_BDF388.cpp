// Long entry of the sprite VRAM block free: JSR to CODE_BDF38C, then RTL.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F388  20 8C F3     JSR $F38C
//   $BD:F38B  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF388_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF38C);  // JSR $F38C
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF388_ns

int CODE_BDF388_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF388_M0X0", 0xBDF388, CODE_BDF388_ns::body);
}
