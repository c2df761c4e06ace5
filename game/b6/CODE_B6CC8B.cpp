// Miss blink of sub-controller B: MinigameTimer -= 1; once negative the failure outcome
// CODE_B6CD85 runs (X = the controller); RTL. Otherwise with t = the timer and d = ChildLink5: t
// AND 8 hides d (frame 0); else sound $21 when t AND 7 is 0, and d shows its saved frame. RTL.
//
// Bytes reconstructed from the routine's steps; their length is not fixed by the description: they
// end 3 bytes before the table at $B6:CCBA (cartridge data, not listed), which stay unlisted.
// free bytes: $B6:CC9B-$CC9D BIT #$0008 for the step's bit test (mnemonic)
// free bytes: $B6:CCA4-$CCA6 BIT #$0007 for the step's bit test (mnemonic)
//
// precision: reconstructed
//
//   $B6:CC8B  BB           TYX
//   $B6:CC8C  DE 05 11     DEC $1105,X
//   $B6:CC8F  10 04        BPL $CC95
//   $B6:CC91  20 85 CD     JSR $CD85
//   $B6:CC94  6B           RTL
//   $B6:CC95  BD 05 11     LDA $1105,X
//   $B6:CC98  BE C5 14     LDX $14C5,Y
//   $B6:CC9B  89 08 00     BIT #$0008
//   $B6:CC9E  F0 04        BEQ $CCA4
//   $B6:CCA0  9E 11 0D     STZ $0D11,X
//   $B6:CCA3  6B           RTL
//   $B6:CCA4  89 07 00     BIT #$0007
//   $B6:CCA7  D0 07        BNE $CCB0
//   $B6:CCA9  A9 21 00     LDA #$0021
//   $B6:CCAC  22 09 FB BF  JSL $BF:FB09
//   $B6:CCB0  BD F9 14     LDA $14F9,X
//   $B6:CCB3  9D 11 0D     STA $0D11,X
//   $B6:CCB6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CC8B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CC8B_M0X0", 0xB6CC8B);

    KIT_BLOCK(0xB6CC8B, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:CC8B  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1105));                              // $B6:CC8C  DEC $1105,X
    if (kit_branch(cpu, 0xB6CC8B, !cpu->flag_n)) goto block_CC95;        // $B6:CC8F  BPL $CC95

    KIT_BLOCK(0xB6CC91, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6CD85, 0xB6CC91);                                 // $B6:CC91  JSR $CD85

    KIT_BLOCK(0xB6CC94, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CC94);                                                   // $B6:CC94  RTL

block_CC95:
    KIT_BLOCK(0xB6CC95, kit_cycles(kW16, kW16, {0xBD, 0xBE, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CC95, 0x1105))); // $B6:CC95  LDA $1105,X
    kit_ldx16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CC95, 0x14C5))); // $B6:CC98  LDX $14C5,Y
    kit_bit_imm16(cpu, 0x0008);                                          // $B6:CC9B  BIT #$0008
    if (kit_branch(cpu, 0xB6CC95, cpu->flag_z)) goto block_CCA4;         // $B6:CC9E  BEQ $CCA4

    KIT_BLOCK(0xB6CCA0, kit_cycles(kW16, kW16, {0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $B6:CCA0  STZ $0D11,X
    KIT_RTL(0xB6CCA3);                                                   // $B6:CCA3  RTL

block_CCA4:
    KIT_BLOCK(0xB6CCA4, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x0007);                                          // $B6:CCA4  BIT #$0007
    if (kit_branch(cpu, 0xB6CCA4, !cpu->flag_z)) goto block_CCB0;        // $B6:CCA7  BNE $CCB0

    KIT_BLOCK(0xB6CCA9, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0021);                                              // $B6:CCA9  LDA #$0021
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6CCAC);                          // $B6:CCAC  JSL $BF:FB09

block_CCB0:
    KIT_BLOCK(0xB6CCB0, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CCB0, 0x14F9)));  // $B6:CCB0  LDA $14F9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $B6:CCB3  STA $0D11,X
    KIT_RTL(0xB6CCB6);                                                   // $B6:CCB6  RTL
}
