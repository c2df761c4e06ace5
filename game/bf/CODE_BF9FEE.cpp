// Blink-and-hold hero state $56 ($BF:9FEE-$BF:A02B): the input step with input set $12,
// then, while the state word is still $56, FrameCounter held still and the
// hero blinking with a period of 32 runs (hero_blink_state.h). Entered by the
// hero state dispatcher's tail jump; its RTL returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9FEE-$A02B, the routine's stated addresses, up to the next label CODE_BFA02C
// free bytes: $BF:9FFC BNE to the same-phase RTL at $A013 for "another state: RTL"; by the extent (stated)
// free bytes: $BF:A00E AND #$0010 for "the phase bit 4 changed" with A reloaded after (mnemonic)
//
// precision: reconstructed
//
//   $BF:9FEE  A9 12 00     LDA #$0012
//   $BF:9FF1  20 7C B2     JSR $B27C
//   $BF:9FF4  A6 82        LDX $82
//   $BF:9FF6  BD 29 10     LDA $1029,X
//   $BF:9FF9  C9 56 00     CMP #$0056
//   $BF:9FFC  D0 15        BNE $A013
//   $BF:9FFE  C6 28        DEC $28
//   $BF:A000  BD C5 14     LDA $14C5,X
//   $BF:A003  85 4C        STA $4C
//   $BF:A005  1A           INC A
//   $BF:A006  29 FF 0F     AND #$0FFF
//   $BF:A009  9D C5 14     STA $14C5,X
//   $BF:A00C  45 4C        EOR $4C
//   $BF:A00E  29 10 00     AND #$0010
//   $BF:A011  D0 01        BNE $A014
//   $BF:A013  6B           RTL
//   $BF:A014  A5 4C        LDA $4C
//   $BF:A016  29 10 00     AND #$0010
//   $BF:A019  F0 0A        BEQ $A025
//   $BF:A01B  BD 75 13     LDA $1375,X
//   $BF:A01E  9D 11 0D     STA $0D11,X
//   $BF:A021  20 B6 9F     JSR $9FB6
//   $BF:A024  6B           RTL
//   $BF:A025  9E 11 0D     STZ $0D11,X
//   $BF:A028  9E E5 0A     STZ $0AE5,X
//   $BF:A02B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9FEE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9FEE_M0X0", 0xBF9FEE);

    KIT_BLOCK(0xBF9FEE, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0012);                                              // $BF:9FEE  LDA #$0012
    KIT_JSR(lbl::Player_ProcessInput, 0xBF9FF1);                         // $BF:9FF1  JSR $B27C

    KIT_BLOCK(0xBF9FF4, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9FF4, 0x82))); // $BF:9FF4  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9FF4, 0x1029))); // $BF:9FF6  LDA $1029,X
    kit_cmp16(cpu, 0x0056);                                              // $BF:9FF9  CMP #$0056
    if (kit_branch(cpu, 0xBF9FF4, !cpu->flag_z)) goto block_A013;        // $BF:9FFC  BNE $A013

    KIT_BLOCK(0xBF9FFE, kit_cycles(kW16, kW16, {0xC6, 0xBD, 0x85, 0x1A, 0x29, 0x9D, 0x45, 0x29, 0xD0}));
    kit_dec16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBF9FFE, 0x28));             // $BF:9FFE  DEC $28
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9FFE, 0x14C5))); // $BF:A000  LDA $14C5,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF9FFE, 0x4C), cpu->a);                // $BF:A003  STA $4C
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:A005  INC A
    kit_and16<kNoFlags>(cpu, 0x0FFF);                                    // $BF:A006  AND #$0FFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $BF:A009  STA $14C5,X
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9FFE, 0x4C))); // $BF:A00C  EOR $4C
    kit_and16(cpu, 0x0010);                                              // $BF:A00E  AND #$0010
    if (kit_branch(cpu, 0xBF9FFE, !cpu->flag_z)) goto block_A014;        // $BF:A011  BNE $A014

block_A013:
    KIT_BLOCK(0xBFA013, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFA013);                                                   // $BF:A013  RTL

block_A014:
    KIT_BLOCK(0xBFA014, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA014, 0x4C))); // $BF:A014  LDA $4C
    kit_and16(cpu, 0x0010);                                              // $BF:A016  AND #$0010
    if (kit_branch(cpu, 0xBFA014, cpu->flag_z)) goto block_A025;         // $BF:A019  BEQ $A025

    KIT_BLOCK(0xBFA01B, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA01B, 0x1375)));  // $BF:A01B  LDA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BF:A01E  STA $0D11,X
    KIT_JSR(lbl::CODE_BF9FB6, 0xBFA021);                                 // $BF:A021  JSR $9FB6

    KIT_BLOCK(0xBFA024, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFA024);                                                   // $BF:A024  RTL

block_A025:
    KIT_BLOCK(0xBFA025, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BF:A025  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $BF:A028  STZ $0AE5,X
    KIT_RTL(0xBFA02B);                                                   // $BF:A02B  RTL
}
