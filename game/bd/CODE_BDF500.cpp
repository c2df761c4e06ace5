// Placement handling of the current sprite: X = CurrentSpriteSlot, then
// CODE_BDF502.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F500  A6 82        LDX $82
#include "recomp_labels.h"

namespace CODE_BDF500_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));  // LDX $82
    KIT_JMP(lbl::CODE_BDF502, kf_.entry_addr);  // continues at $F502
}

} // namespace CODE_BDF500_ns

int CODE_BDF500_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF500_M0X0", 0xBDF500, CODE_BDF500_ns::body);
}
