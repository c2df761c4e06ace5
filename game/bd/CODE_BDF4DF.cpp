// Placement-aware off-screen check by the window test CODE_BDF78C: while
// SpritePassCountdown is 2 the sprite is released at once (CODE_BDF4FD); a
// sprite outside goes to the placement handling CODE_BDF502; inside, carry
// clear.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F4DF  AD 35 05     LDA $0535
//   $BD:F4E2  C9 02 00     CMP #$0002
//   $BD:F4E5  F0 16        BEQ $F4FD
//   $BD:F4E7  20 8C F7     JSR $F78C
//   $BD:F4EA  B0 16        BCS $F502
//   $BD:F4EC  18           CLC
//   $BD:F4ED  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF4DF_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));  // LDA $0535
    kit_cmp16(cpu, 0x0002);  // CMP #$0002
    if (cpu->flag_z) {  // BEQ $F4FD
        kit_charge_branch(cpu, kf_.entry_addr);
        KIT_JMP(lbl::CODE_BDF4FD, kf_.entry_addr);
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF78C);  // JSR $F78C
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {  // BCS $F502
        kit_charge_branch(cpu, kf_.entry_addr);
        KIT_JMP(lbl::CODE_BDF502, kf_.entry_addr);
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);  // CLC
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF4DF_ns

int CODE_BDF4DF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF4DF_M0X0", 0xBDF4DF, CODE_BDF4DF_ns::body);
}
