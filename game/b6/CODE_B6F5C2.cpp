// Animation rate of the parrot buddy from its speeds (X = its slot): the
// larger of |$0E89| and |$0EF1| (|x speed| kept in DP $4C), three quarters of
// it ((m >> 1) + (m >> 2), the half parked in DP $76), never below $0160,
// into the animation rate $1139; RTS with A = the rate.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
//
// free bytes: $B6:F5CB $B6:F5D6 $B6:F5DA $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:F5DD $B6:F5E1 $76 direct page, not absolute $0076 (shortest)
// stated at: $B6:F5C7 block
// stated at: $B6:F5CB block
// stated at: $B6:F5D2 block
// stated at: $B6:F5D6 block
// stated at: $B6:F5DA block
// stated at: $B6:F5DC block
// stated at: $B6:F5E8 block
// stated at: $B6:F5EB block
//
// precision: reconstructed
//
//   $B6:F5C2  BD 89 0E     LDA $0E89,X
//   $B6:F5C5  10 04        BPL $F5CB
//   $B6:F5C7  49 FF FF     EOR #$FFFF
//   $B6:F5CA  1A           INC A
//   $B6:F5CB  85 4C        STA $4C
//   $B6:F5CD  BD F1 0E     LDA $0EF1,X
//   $B6:F5D0  10 04        BPL $F5D6
//   $B6:F5D2  49 FF FF     EOR #$FFFF
//   $B6:F5D5  1A           INC A
//   $B6:F5D6  C5 4C        CMP $4C
//   $B6:F5D8  10 02        BPL $F5DC
//   $B6:F5DA  A5 4C        LDA $4C
//   $B6:F5DC  4A           LSR A
//   $B6:F5DD  85 76        STA $76
//   $B6:F5DF  4A           LSR A
//   $B6:F5E0  18           CLC
//   $B6:F5E1  65 76        ADC $76
//   $B6:F5E3  C9 60 01     CMP #$0160
//   $B6:F5E6  10 03        BPL $F5EB
//   $B6:F5E8  A9 60 01     LDA #$0160
//   $B6:F5EB  9D 39 11     STA $1139,X
//   $B6:F5EE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F5C2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F5C2_M0X0", 0xB6F5C2);

    KIT_BLOCK(0xB6F5C2, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F5C2, 0x0E89))); // $B6:F5C2  LDA $0E89,X
    if (kit_branch(cpu, 0xB6F5C2, !cpu->flag_n)) goto block_F5CB;        // $B6:F5C5  BPL $F5CB

    KIT_BLOCK(0xB6F5C7, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:F5C7  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:F5CA  INC A

block_F5CB:
    KIT_BLOCK(0xB6F5CB, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F5CB, 0x4C), cpu->a);                // $B6:F5CB  STA $4C
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F5CB, 0x0EF1))); // $B6:F5CD  LDA $0EF1,X
    if (kit_branch(cpu, 0xB6F5CB, !cpu->flag_n)) goto block_F5D6;        // $B6:F5D0  BPL $F5D6

    KIT_BLOCK(0xB6F5D2, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:F5D2  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:F5D5  INC A

block_F5D6:
    KIT_BLOCK(0xB6F5D6, kit_cycles(kW16, kW16, {0xC5, 0x10}));
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F5D6, 0x4C))); // $B6:F5D6  CMP $4C
    if (kit_branch(cpu, 0xB6F5D6, !cpu->flag_n)) goto block_F5DC;        // $B6:F5D8  BPL $F5DC

    KIT_BLOCK(0xB6F5DA, kit_cycles(kW16, kW16, {0xA5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F5DA, 0x4C))); // $B6:F5DA  LDA $4C

block_F5DC:
    KIT_BLOCK(0xB6F5DC, kit_cycles(kW16, kW16, {0x4A, 0x85, 0x4A, 0x18, 0x65, 0xC9, 0x10}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:F5DC  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F5DC, 0x76), cpu->a);                // $B6:F5DD  STA $76
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:F5DF  LSR A
    kit_clc(cpu);                                                        // $B6:F5E0  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F5DC, 0x76))); // $B6:F5E1  ADC $76
    kit_cmp16(cpu, 0x0160);                                              // $B6:F5E3  CMP #$0160
    if (kit_branch(cpu, 0xB6F5DC, !cpu->flag_n)) goto block_F5EB;        // $B6:F5E6  BPL $F5EB

    KIT_BLOCK(0xB6F5E8, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0160);                                              // $B6:F5E8  LDA #$0160

block_F5EB:
    KIT_BLOCK(0xB6F5EB, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $B6:F5EB  STA $1139,X
    KIT_RTS(0xB6F5EE);                                                   // $B6:F5EE  RTS
}
