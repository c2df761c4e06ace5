// Number of free sprite VRAM blocks among block offsets 8 to 28, in X and A;
// carry set when there is none.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F36E  A2 00 00     LDX #$0000
//   $BD:F371  A0 1C 00     LDY #$001C
//   $BD:F374  B9 6F 1A     LDA $1A6F,Y
//   $BD:F377  D0 01        BNE $F37A
//   $BD:F379  E8           INX
//   $BD:F37A  88           DEY
//   $BD:F37B  88           DEY
//   $BD:F37C  C0 08 00     CPY #$0008
//   $BD:F37F  B0 F3        BCS $F374
//   $BD:F381  8A           TXA
//   $BD:F382  F0 02        BEQ $F386
//   $BD:F384  18           CLC
//   $BD:F385  6B           RTL
//   $BD:F386  38           SEC
//   $BD:F387  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF36E_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA2, 0xA0}));
    kit_ldx16(cpu, 0x0000);  // LDX #$0000
    kit_ldy16(cpu, 0x001C);  // LDY #$001C
l_F374:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x1A6F, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x1A6F)));  // LDA $1A6F,Y
    if (!cpu->flag_z) {  // BNE $F37A
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F37A;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xE8}));
    kit_inx16(cpu);  // INX
l_F37A:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x88, 0x88, 0xC0, 0xB0}));
    kit_dey16(cpu);  // DEY
    kit_dey16(cpu);  // DEY
    kit_cpy16(cpu, 0x0008);  // CPY #$0008
    if (cpu->flag_c) {  // BCS $F374
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F374;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x8A, 0xF0}));
    kit_txa16(cpu);  // TXA
    if (cpu->flag_z) {  // BEQ $F386
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F386;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);  // CLC
    KIT_RTL(kf_.entry_addr);  // RTL
l_F386:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x38, 0x6B}));
    kit_sec(cpu);  // SEC
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF36E_ns

int CODE_BDF36E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF36E_M0X0", 0xBDF36E, CODE_BDF36E_ns::body);
}
