// The weak gravity of the swimming hero: nothing while SpritePassCountdown is
// non-zero (exit through CODE_BFAF68); otherwise adds $FFF4 to the Y speed of
// the sprite in CurrentSpriteSlot and floors a fall at $FEC0, or at $FE00
// while the hero's pad holds Down (bit 10 of HeroHeldButtons); the floor is
// left in DP $4C.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:AF69-$AF96, the routine's stated addresses, up to the next label CODE_BFAF97
// free bytes: none
// stated at: $BF:AF96 RTS
//
// precision: reconstructed
//
//   $BF:AF69  AD 35 05     LDA $0535
//   $BF:AF6C  D0 FA        BNE $AF68
//   $BF:AF6E  A9 C0 FE     LDA #$FEC0
//   $BF:AF71  85 4C        STA $4C
//   $BF:AF73  A6 82        LDX $82
//   $BF:AF75  A4 84        LDY $84
//   $BF:AF77  B9 ED 16     LDA $16ED,Y
//   $BF:AF7A  29 00 04     AND #$0400
//   $BF:AF7D  F0 05        BEQ $AF84
//   $BF:AF7F  A9 00 FE     LDA #$FE00
//   $BF:AF82  85 4C        STA $4C
//   $BF:AF84  A9 F4 FF     LDA #$FFF4
//   $BF:AF87  18           CLC
//   $BF:AF88  7D F1 0E     ADC $0EF1,X
//   $BF:AF8B  10 06        BPL $AF93
//   $BF:AF8D  C5 4C        CMP $4C
//   $BF:AF8F  B0 02        BCS $AF93
//   $BF:AF91  A5 4C        LDA $4C
//   $BF:AF93  9D F1 0E     STA $0EF1,X
//   $BF:AF96  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAF69_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAF69_M0X0", 0xBFAF69);

    KIT_BLOCK(0xBFAF69, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));                 // $BF:AF69  LDA $0535
    if (kit_branch(cpu, 0xBFAF69, !cpu->flag_z)) KIT_JMP(lbl::CODE_BFAF68, 0xBFAF6C); // $BF:AF6C  BNE $AF68

    KIT_BLOCK(0xBFAF6E, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA6, 0xA4, 0xB9, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0xFEC0);                                    // $BF:AF6E  LDA #$FEC0
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAF6E, 0x4C), cpu->a);                // $BF:AF71  STA $4C
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAF6E, 0x82))); // $BF:AF73  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAF6E, 0x84))); // $BF:AF75  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFAF6E, 0x16ED))); // $BF:AF77  LDA $16ED,Y
    kit_and16<kFlagZ>(cpu, 0x0400);                                      // $BF:AF7A  AND #$0400
    if (kit_branch(cpu, 0xBFAF6E, cpu->flag_z)) goto block_AF84;         // $BF:AF7D  BEQ $AF84

    KIT_BLOCK(0xBFAF7F, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16<kNoFlags>(cpu, 0xFE00);                                    // $BF:AF7F  LDA #$FE00
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAF7F, 0x4C), cpu->a);                // $BF:AF82  STA $4C

block_AF84:
    KIT_BLOCK(0xBFAF84, kit_cycles(kW16, kW16, {0xA9, 0x18, 0x7D, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0xFFF4);                                    // $BF:AF84  LDA #$FFF4
    kit_clc(cpu);                                                        // $BF:AF87  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAF84, 0x0EF1)));  // $BF:AF88  ADC $0EF1,X
    if (kit_branch(cpu, 0xBFAF84, !cpu->flag_n)) goto block_AF93;        // $BF:AF8B  BPL $AF93

    KIT_BLOCK(0xBFAF8D, kit_cycles(kW16, kW16, {0xC5, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAF8D, 0x4C)));        // $BF:AF8D  CMP $4C
    if (kit_branch(cpu, 0xBFAF8D, cpu->flag_c)) goto block_AF93;         // $BF:AF8F  BCS $AF93

    KIT_BLOCK(0xBFAF91, kit_cycles(kW16, kW16, {0xA5}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAF91, 0x4C)));        // $BF:AF91  LDA $4C

block_AF93:
    KIT_BLOCK(0xBFAF93, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:AF93  STA $0EF1,X
    KIT_RTS(0xBFAF96);                                                   // $BF:AF96  RTS
}
