// Despawn that keeps the VRAM block and the placement index word: releases
// the current sprite's palette entry and clears its type word.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F491  A6 82        LDX $82
//   $BD:F493  BD 69 0C     LDA $0C69,X
//   $BD:F496  20 DA F2     JSR $F2DA
//   $BD:F499  A6 82        LDX $82
//   $BD:F49B  9E 45 0D     STZ $0D45,X
//   $BD:F49E  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF491_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x20}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));  // LDX $82
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0C69, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0C69)));  // LDA $0C69,X
    KIT_EFFECT_JSR(lbl::CODE_BDF2DA);  // JSR $F2DA
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x6B}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));  // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), 0);  // STZ $0D45,X
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF491_ns

int CODE_BDF491_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF491_M0X0", 0xBDF491, CODE_BDF491_ns::body);
}
