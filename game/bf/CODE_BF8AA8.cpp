// Hold check, the last step of two game-moved hero states: once the hero
// stands on the ground ($1631,slot = 0) while the hold flag (bit 13 of
// GameStateFlags) is raised, starts the hero's animation 1 and puts it into
// state $0C. Otherwise changes nothing. Ends the state with an RTL.
//
// Bytes reconstructed from the routine's steps; the two RTLs ($BF:8AB7,
// $BF:8AC7) and the next label fix the branch forms and the length.
//
// free bytes: $BF:8AA8 $BF:8ABF $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:8AB7 RTL
//
// precision: reconstructed
//
//   $BF:8AA8  A6 82        LDX $82
//   $BF:8AAA  BD 31 16     LDA $1631,X
//   $BF:8AAD  D0 08        BNE $8AB7
//   $BF:8AAF  AD 79 05     LDA $0579
//   $BF:8AB2  29 00 20     AND #$2000
//   $BF:8AB5  D0 01        BNE $8AB8
//   $BF:8AB7  6B           RTL
//   $BF:8AB8  A9 01 00     LDA #$0001
//   $BF:8ABB  22 A4 80 BE  JSL $BE:80A4
//   $BF:8ABF  A6 82        LDX $82
//   $BF:8AC1  A9 0C 00     LDA #$000C
//   $BF:8AC4  9D 29 10     STA $1029,X
//   $BF:8AC7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8AA8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8AA8_M0X0", 0xBF8AA8);

    KIT_BLOCK(0xBF8AA8, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8AA8, 0x82))); // $BF:8AA8  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8AA8, 0x1631)));  // $BF:8AAA  LDA $1631,X
    if (kit_branch(cpu, 0xBF8AA8, !cpu->flag_z)) goto block_8AB7;        // $BF:8AAD  BNE $8AB7

    KIT_BLOCK(0xBF8AAF, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:8AAF  LDA $0579
    kit_and16(cpu, 0x2000);                                              // $BF:8AB2  AND #$2000
    if (kit_branch(cpu, 0xBF8AAF, !cpu->flag_z)) goto block_8AB8;        // $BF:8AB5  BNE $8AB8

block_8AB7:
    KIT_BLOCK(0xBF8AB7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8AB7);                                                   // $BF:8AB7  RTL

block_8AB8:
    KIT_BLOCK(0xBF8AB8, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                              // $BF:8AB8  LDA #$0001
    KIT_JSL(lbl::Player_SetAnimation, 0xBF8ABB);                         // $BF:8ABB  JSL $BE:80A4

    KIT_BLOCK(0xBF8ABF, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8ABF, 0x82))); // $BF:8ABF  LDX $82
    kit_lda16(cpu, 0x000C);                                              // $BF:8AC1  LDA #$000C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:8AC4  STA $1029,X
    KIT_RTL(0xBF8AC7);                                                   // $BF:8AC7  RTL
}
