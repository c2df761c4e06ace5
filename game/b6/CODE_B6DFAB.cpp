// Patrol sub-machine, drift after a hit: y velocity minus the acceleration
// $145D, limited to $F800 when falling; x velocity eased at rate index 2;
// free movement with the camera clamp (CODE_B6E15F) while y + h is below the
// anchor's reference y, else movement against the terrain (CODE_BFFB78);
// contact test while vulnerable; animation step (tail jump).
//
// The limit test of step 1 branches over a JMP: the block stated
// at $B6:DFB8 leaves five bytes between the subtraction and the compare, and
// BMI $DFB8 with JMP $DFC0 fills them with no instruction the steps do not
// name (the shorter BPL $DFC0 would put the compare at $B6:DFB5).
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:DFB3-$DFB7 BMI $DFB8, JMP $DFC0 for the sign test of the new y velocity: the stated
// block $B6:DFB8 needs the five bytes (stated)
// free bytes: $B6:DFCA $B6:DFE8 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:DFE3 BRA, not JMP (shortest)
//
// stated at: $B6:DFB8 CMP
// stated at: $B6:DFBD block
// stated at: $B6:DFC0 block
// stated at: $B6:DFCA block
// stated at: $B6:DFDF JSL CODE_BFFB78
// stated at: $B6:DFE3 BRA
// stated at: $B6:DFE5 JSR CODE_B6E15F
// stated at: $B6:DFE8 block
// stated at: $B6:DFEF JSL CODE_BFC6EE
// stated at: $B6:DFF3 JML Anim_Advance
//
// precision: reconstructed
//
//   $B6:DFAB  BB           TYX
//   $B6:DFAC  BD F1 0E     LDA $0EF1,X
//   $B6:DFAF  38           SEC
//   $B6:DFB0  FD 5D 14     SBC $145D,X
//   $B6:DFB3  30 03        BMI $DFB8
//   $B6:DFB5  4C C0 DF     JMP $DFC0
//   $B6:DFB8  C9 00 F8     CMP #$F800
//   $B6:DFBB  B0 03        BCS $DFC0
//   $B6:DFBD  A9 00 F8     LDA #$F800
//   $B6:DFC0  9D F1 0E     STA $0EF1,X
//   $B6:DFC3  A9 02 00     LDA #$0002
//   $B6:DFC6  22 1B B2 BF  JSL $BF:B21B
//   $B6:DFCA  A6 82        LDX $82
//   $B6:DFCC  BC ED 0D     LDY $0DED,X
//   $B6:DFCF  B9 21 0E     LDA $0E21,Y
//   $B6:DFD2  29 FF 00     AND #$00FF
//   $B6:DFD5  18           CLC
//   $B6:DFD6  7D C1 0B     ADC $0BC1,X
//   $B6:DFD9  38           SEC
//   $B6:DFDA  F9 C1 0B     SBC $0BC1,Y
//   $B6:DFDD  90 06        BCC $DFE5
//   $B6:DFDF  22 78 FB BF  JSL $BF:FB78
//   $B6:DFE3  80 03        BRA $DFE8
//   $B6:DFE5  20 5F E1     JSR $E15F
//   $B6:DFE8  A6 82        LDX $82
//   $B6:DFEA  BD A1 11     LDA $11A1,X
//   $B6:DFED  F0 04        BEQ $DFF3
//   $B6:DFEF  22 EE C6 BF  JSL $BF:C6EE
//   $B6:DFF3  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DFAB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DFAB_M0X0", 0xB6DFAB);

    KIT_BLOCK(0xB6DFAB, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x38, 0xFD, 0x30}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:DFAB  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DFAB, 0x0EF1))); // $B6:DFAC  LDA $0EF1,X
    kit_sec(cpu);                                                        // $B6:DFAF  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DFAB, 0x145D)));  // $B6:DFB0  SBC $145D,X
    if (kit_branch(cpu, 0xB6DFAB, cpu->flag_n)) goto block_DFB8;         // $B6:DFB3  BMI $DFB8

    KIT_BLOCK(0xB6DFB5, kit_cycles(kW16, kW16, {0x4C}));
    goto block_DFC0;                                                     // $B6:DFB5  JMP $DFC0

block_DFB8:
    KIT_BLOCK(0xB6DFB8, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0xF800);                                      // $B6:DFB8  CMP #$F800
    if (kit_branch(cpu, 0xB6DFB8, cpu->flag_c)) goto block_DFC0;         // $B6:DFBB  BCS $DFC0

    KIT_BLOCK(0xB6DFBD, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xF800);                                    // $B6:DFBD  LDA #$F800

block_DFC0:
    KIT_BLOCK(0xB6DFC0, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:DFC0  STA $0EF1,X
    kit_lda16(cpu, 0x0002);                                              // $B6:DFC3  LDA #$0002
    KIT_JSL(lbl::CODE_BFB21B, 0xB6DFC6);                                 // $B6:DFC6  JSL $BF:B21B

    KIT_BLOCK(0xB6DFCA, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xB9, 0x29, 0x18, 0x7D, 0x38, 0xF9, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DFCA, 0x82))); // $B6:DFCA  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DFCA, 0x0DED))); // $B6:DFCC  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DFCA, 0x0E21))); // $B6:DFCF  LDA $0E21,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:DFD2  AND #$00FF
    kit_clc(cpu);                                                        // $B6:DFD5  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DFCA, 0x0BC1))); // $B6:DFD6  ADC $0BC1,X
    kit_sec(cpu);                                                        // $B6:DFD9  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DFCA, 0x0BC1)));  // $B6:DFDA  SBC $0BC1,Y
    if (kit_branch(cpu, 0xB6DFCA, !cpu->flag_c)) goto block_DFE5;        // $B6:DFDD  BCC $DFE5

    KIT_BLOCK(0xB6DFDF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFB78, 0xB6DFDF);                                 // $B6:DFDF  JSL $BF:FB78

    KIT_BLOCK(0xB6DFE3, kit_cycles(kW16, kW16, {0x80}));
    goto block_DFE8;                                                     // $B6:DFE3  BRA $DFE8

block_DFE5:
    KIT_BLOCK(0xB6DFE5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E15F, 0xB6DFE5);                                 // $B6:DFE5  JSR $E15F

block_DFE8:
    KIT_BLOCK(0xB6DFE8, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DFE8, 0x82))); // $B6:DFE8  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DFE8, 0x11A1)));  // $B6:DFEA  LDA $11A1,X
    if (kit_branch(cpu, 0xB6DFE8, cpu->flag_z)) goto block_DFF3;         // $B6:DFED  BEQ $DFF3

    KIT_BLOCK(0xB6DFEF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6DFEF);                                 // $B6:DFEF  JSL $BF:C6EE

block_DFF3:
    KIT_BLOCK(0xB6DFF3, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6DFF3);                                // $B6:DFF3  JML $BE:80E1
}
