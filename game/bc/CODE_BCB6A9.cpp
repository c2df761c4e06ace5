// Frame step up of the positioning mode: the step (dp $76) is 4, or 16 while A
// ($0500 bit 7) is held; the display frame $0D11 of the sprite in
// CurrentSpriteSlot is stepped while A or Y ($4000) is held or on a new press
// of R ($0504 AND $0010), a sum whose difference from $2AF4 has bit 15 clear
// storing $2AF0. Otherwise A holds the last pad test (0) and X is kept. RTS.
//
// The bytes are reconstructed from the routine's steps; they end 6 bytes
// before the next label ($BC:B6E4), which stay unlisted.
// extent: $BC:B6A9-$B6E3, up to the next label CODE_BCB6E4
// gap: $BC:B6DE-$B6E3 before the next label: bytes the steps' forms leave over, not known
// free bytes: $BC:B6A9-$B6DD the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B6A9  A9 04 00     LDA #$0004
//   $BC:B6AC  85 76        STA $76
//   $BC:B6AE  AD 00 05     LDA $0500
//   $BC:B6B1  89 80 00     BIT #$0080
//   $BC:B6B4  F0 07        BEQ $B6BD
//   $BC:B6B6  A9 10 00     LDA #$0010
//   $BC:B6B9  85 76        STA $76
//   $BC:B6BB  80 0D        BRA $B6CA
//   $BC:B6BD  29 00 40     AND #$4000
//   $BC:B6C0  D0 08        BNE $B6CA
//   $BC:B6C2  AD 04 05     LDA $0504
//   $BC:B6C5  29 10 00     AND #$0010
//   $BC:B6C8  F0 13        BEQ $B6DD
//   $BC:B6CA  A6 82        LDX $82
//   $BC:B6CC  BD 11 0D     LDA $0D11,X
//   $BC:B6CF  18           CLC
//   $BC:B6D0  65 76        ADC $76
//   $BC:B6D2  C9 F4 2A     CMP #$2AF4
//   $BC:B6D5  30 03        BMI $B6DA
//   $BC:B6D7  A9 F0 2A     LDA #$2AF0
//   $BC:B6DA  9D 11 0D     STA $0D11,X
//   $BC:B6DD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB6A9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB6A9_M0X0", 0xBCB6A9);

    KIT_BLOCK(0xBCB6A9, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xAD, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $BC:B6A9  LDA #$0004
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB6A9, 0x76), cpu->a);                // $BC:B6AC  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $BC:B6AE  LDA $0500
    kit_bit_imm16(cpu, 0x0080);                                          // $BC:B6B1  BIT #$0080
    if (kit_branch(cpu, 0xBCB6A9, cpu->flag_z)) goto block_B6BD;         // $BC:B6B4  BEQ $B6BD

    KIT_BLOCK(0xBCB6B6, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x80}));
    kit_lda16(cpu, 0x0010);                                              // $BC:B6B6  LDA #$0010
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB6B6, 0x76), cpu->a);                // $BC:B6B9  STA $76
    goto block_B6CA;                                                     // $BC:B6BB  BRA $B6CA

block_B6BD:
    KIT_BLOCK(0xBCB6BD, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $BC:B6BD  AND #$4000
    if (kit_branch(cpu, 0xBCB6BD, !cpu->flag_z)) goto block_B6CA;        // $BC:B6C0  BNE $B6CA

    KIT_BLOCK(0xBCB6C2, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));       // $BC:B6C2  LDA $0504
    kit_and16(cpu, 0x0010);                                              // $BC:B6C5  AND #$0010
    if (kit_branch(cpu, 0xBCB6C2, cpu->flag_z)) goto block_B6DD;         // $BC:B6C8  BEQ $B6DD

block_B6CA:
    KIT_BLOCK(0xBCB6CA, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x18, 0x65, 0xC9, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB6CA, 0x82))); // $BC:B6CA  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB6CA, 0x0D11))); // $BC:B6CC  LDA $0D11,X
    kit_clc(cpu);                                                        // $BC:B6CF  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB6CA, 0x76))); // $BC:B6D0  ADC $76
    kit_cmp16(cpu, 0x2AF4);                                              // $BC:B6D2  CMP #$2AF4
    if (kit_branch(cpu, 0xBCB6CA, cpu->flag_n)) goto block_B6DA;         // $BC:B6D5  BMI $B6DA

    KIT_BLOCK(0xBCB6D7, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x2AF0);                                              // $BC:B6D7  LDA #$2AF0

block_B6DA:
    KIT_BLOCK(0xBCB6DA, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BC:B6DA  STA $0D11,X

block_B6DD:
    KIT_BLOCK(0xBCB6DD, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCB6DD);                                                   // $BC:B6DD  RTS
}
