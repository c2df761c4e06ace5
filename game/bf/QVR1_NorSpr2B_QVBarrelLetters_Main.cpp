// Main routine of the barrel letters (type $2B): while the sprite named by
// the link word $1375 has type $26 (the type alone is tested) and bit 15 of
// its $1491 clear, the letters take its x and y and animate; otherwise they
// are removed (JML Sprite_Despawn, whose long return goes to the slot
// walk).
//
// stated at: $BF:C9A2 LDX
// stated at: $BF:C9A4 LDA
// stated at: $BF:C9A7 TAY
// stated at: $BF:C9A8 LDA
// stated at: $BF:C9AB CMP
// stated at: $BF:C9AE BNE
// stated at: $BF:C9B0 LDA
// stated at: $BF:C9B3 BMI
// stated at: $BF:C9B5 LDA
// stated at: $BF:C9BB LDA
// stated at: $BF:C9C1 JSL Anim_Advance
// stated at: $BF:C9C5 RTL
// stated at: $BF:C9C6 JML Sprite_Despawn
//
// precision: instruction
//
//   $BF:C9A2  A6 82        LDX $82
//   $BF:C9A4  BD 75 13     LDA $1375,X
//   $BF:C9A7  A8           TAY
//   $BF:C9A8  B9 45 0D     LDA $0D45,Y
//   $BF:C9AB  C9 26 00     CMP #$0026
//   $BF:C9AE  D0 16        BNE $C9C6
//   $BF:C9B0  B9 91 14     LDA $1491,Y
//   $BF:C9B3  30 11        BMI $C9C6
//   $BF:C9B5  B9 19 0B     LDA $0B19,Y
//   $BF:C9B8  9D 19 0B     STA $0B19,X
//   $BF:C9BB  B9 C1 0B     LDA $0BC1,Y
//   $BF:C9BE  9D C1 0B     STA $0BC1,X
//   $BF:C9C1  22 E1 80 BE  JSL $BE:80E1
//   $BF:C9C5  6B           RTL
//   $BF:C9C6  5C 76 F4 BD  JML $BD:F476
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr2B_QVBarrelLetters_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr2B_QVBarrelLetters_Main_M0X0", 0xBFC9A2);

    KIT_BLOCK(0xBFC9A2, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA8, 0xB9, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC9A2, 0x82))); // $BF:C9A2  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC9A2, 0x1375))); // $BF:C9A4  LDA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:C9A7  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC9A2, 0x0D45))); // $BF:C9A8  LDA $0D45,Y
    kit_cmp16(cpu, 0x0026);                                              // $BF:C9AB  CMP #$0026
    if (kit_branch(cpu, 0xBFC9A2, !cpu->flag_z)) goto block_C9C6;        // $BF:C9AE  BNE $C9C6

    KIT_BLOCK(0xBFC9B0, kit_cycles(kW16, kW16, {0xB9, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC9B0, 0x1491)));  // $BF:C9B0  LDA $1491,Y
    if (kit_branch(cpu, 0xBFC9B0, cpu->flag_n)) goto block_C9C6;         // $BF:C9B3  BMI $C9C6

    KIT_BLOCK(0xBFC9B5, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xB9, 0x9D, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC9B5, 0x0B19))); // $BF:C9B5  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:C9B8  STA $0B19,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC9B5, 0x0BC1)));  // $BF:C9BB  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:C9BE  STA $0BC1,X
    KIT_JSL(lbl::Anim_Advance, 0xBFC9C1);                                // $BF:C9C1  JSL $BE:80E1

    KIT_BLOCK(0xBFC9C5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFC9C5);                                                   // $BF:C9C5  RTL

block_C9C6:
    KIT_BLOCK(0xBFC9C6, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xBFC9C6);                              // $BF:C9C6  JML $BD:F476
}
