// Tile count of the first hero's current frame definition: the long pointer
// from the frame-definition table ($BB:CC9C) goes to $7A-$7D; A = byte 5 when
// byte 6 is 0, otherwise byte 6 + byte 7 (modulo 256).
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:A71D  A2 02 00     LDX #$0002
//   $BB:A720  BD 11 0D     LDA $0D11,X
//   $BB:A723  AA           TAX
//   $BB:A724  BF 9C CC BB  LDA $BB:CC9C,X
//   $BB:A728  85 7A        STA $7A
//   $BB:A72A  BF 9E CC BB  LDA $BB:CC9E,X
//   $BB:A72E  85 7C        STA $7C
//   $BB:A730  A0 06 00     LDY #$0006
//   $BB:A733  B7 7A        LDA [$7A],Y
//   $BB:A735  29 FF 00     AND #$00FF
//   $BB:A738  D0 09        BNE $A743
//   $BB:A73A  A0 05 00     LDY #$0005
//   $BB:A73D  B7 7A        LDA [$7A],Y
//   $BB:A73F  29 FF 00     AND #$00FF
//   $BB:A742  6B           RTL
//   $BB:A743  A0 07 00     LDY #$0007
//   $BB:A746  18           CLC
//   $BB:A747  77 7A        ADC [$7A],Y
//   $BB:A749  29 FF 00     AND #$00FF
//   $BB:A74C  6B           RTL
#include "recomp_labels.h"
#include "hitbox_steps.h"

namespace CODE_BBA71D_ns {

KIT_EFFECT_BODY(body) {
    using namespace hitbox_steps;
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA2, 0xBD, 0xAA, 0xBF, 0x85, 0xBF, 0x85, 0xA0, 0xB7, 0x29, 0xD0}));
    kit_ldx16(cpu, 0x0002);                                          // LDX #$0002
    kit_lda16(cpu, rd_abs_x(cpu, kf_, 0x0D11));                      // LDA $0D11,X
    kit_tax16(cpu);                                                  // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBBCC9C)));       // LDA $BB:CC9C,X
    kit_wr16(cpu, dp(cpu, kf_, 0x7A), cpu->a);                       // STA $7A
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBBCC9E)));       // LDA $BB:CC9E,X
    kit_wr16(cpu, dp(cpu, kf_, 0x7C), cpu->a);                       // STA $7C
    kit_ldy16(cpu, 0x0006);                                          // LDY #$0006
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y(cpu, 0x7A)));     // LDA [$7A],Y
    kit_and16(cpu, 0x00FF);                                          // AND #$00FF
    if (cpu->flag_z) {                                               // BNE $A743 (not taken)
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x29, 0x6B}));
        kit_ldy16(cpu, 0x0005);                                      // LDY #$0005
        kit_charge_dp(cpu, kf_.entry_addr);
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y(cpu, 0x7A)));  // LDA [$7A],Y
        kit_and16(cpu, 0x00FF);                                      // AND #$00FF
        KIT_RTL(kf_.entry_addr);
    }
    kit_charge_branch(cpu, kf_.entry_addr);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA0, 0x18, 0x77, 0x29, 0x6B}));
    kit_ldy16(cpu, 0x0007);                                          // LDY #$0007
    kit_clc(cpu);                                                    // CLC
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_ind_long_y(cpu, 0x7A)));     // ADC [$7A],Y
    kit_and16(cpu, 0x00FF);                                          // AND #$00FF
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_BBA71D_ns

int CODE_BBA71D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBA71D_M0X0", 0xBBA71D, CODE_BBA71D_ns::body);
}
