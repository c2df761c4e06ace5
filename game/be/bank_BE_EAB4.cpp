// Script callback: animation $01A0 (a long call of Anim_Start), X =
// CurrentSpriteSlot again; with a link word $1375,X not 0 the sub-state
// $152D,X = 3 and the rate $1139,X = the partner's ($1139 of the slot
// $0DED,X), otherwise $152D,X = 4. Long return (two exits).
//
// Bytes reconstructed from the routine's steps. The stated range fixes the
// length, which they fill exactly.
//
// extent: $BE:EAB4-$EAD8, the routine's stated addresses
// free bytes: $BE:EABB-$EABC LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:EAB4  A9 A0 01     LDA #$01A0
//   $BE:EAB7  22 AF 80 BE  JSL $BE:80AF
//   $BE:EABB  A6 82        LDX $82
//   $BE:EABD  BD 75 13     LDA $1375,X
//   $BE:EAC0  F0 10        BEQ $EAD2
//   $BE:EAC2  A9 03 00     LDA #$0003
//   $BE:EAC5  9D 2D 15     STA $152D,X
//   $BE:EAC8  BC ED 0D     LDY $0DED,X
//   $BE:EACB  B9 39 11     LDA $1139,Y
//   $BE:EACE  9D 39 11     STA $1139,X
//   $BE:EAD1  6B           RTL
//   $BE:EAD2  A9 04 00     LDA #$0004
//   $BE:EAD5  9D 2D 15     STA $152D,X
//   $BE:EAD8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EAB4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EAB4_M0X0", 0xBEEAB4);

    KIT_BLOCK(0xBEEAB4, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x01A0);                                              // $BE:EAB4  LDA #$01A0
    KIT_JSL(lbl::Anim_Start, 0xBEEAB7);                                  // $BE:EAB7  JSL $BE:80AF

    KIT_BLOCK(0xBEEABB, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEEABB, 0x82))); // $BE:EABB  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEEABB, 0x1375))); // $BE:EABD  LDA $1375,X
    if (kit_branch(cpu, 0xBEEABB, cpu->flag_z)) goto block_EAD2;         // $BE:EAC0  BEQ $EAD2

    KIT_BLOCK(0xBEEAC2, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBC, 0xB9, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BE:EAC2  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $BE:EAC5  STA $152D,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEEAC2, 0x0DED))); // $BE:EAC8  LDY $0DED,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEEAC2, 0x1139)));  // $BE:EACB  LDA $1139,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BE:EACE  STA $1139,X
    KIT_RTL(0xBEEAD1);                                                   // $BE:EAD1  RTL

block_EAD2:
    KIT_BLOCK(0xBEEAD2, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0004);                                              // $BE:EAD2  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $BE:EAD5  STA $152D,X
    KIT_RTL(0xBEEAD8);                                                   // $BE:EAD8  RTL
}
