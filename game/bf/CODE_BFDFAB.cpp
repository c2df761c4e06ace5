// Rolling tyre, state 4: shared state routine $152D (Player_CallStateRoutine);
// while animation $0119 runs its rate is |y speed| (two's complement of a
// negative speed, so $8000 stays $8000), at least $00A0 by the sign of the
// difference; one animation tick; then on contact the top-contact response
// CODE_BFDFE1, else the off-screen check CODE_BCBCA2. The state stays 4.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $BF:DFB1 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:DFAB block
// stated at: $BF:DFB1 block
// stated at: $BF:DFBB block
// stated at: $BF:DFC0 block
// stated at: $BF:DFC4 block
// stated at: $BF:DFC9 block
// stated at: $BF:DFCC block
// stated at: $BF:DFCF block
// stated at: $BF:DFD3 block
// stated at: $BF:DFD6 block
// stated at: $BF:DFD8 block
// stated at: $BF:DFDC block
// stated at: $BF:DFDD block
// stated at: $BF:DFE0 block
//
// precision: reconstructed
//
//   $BF:DFAB  B9 2D 15     LDA $152D,Y
//   $BF:DFAE  20 79 F1     JSR $F179
//   $BF:DFB1  A6 82        LDX $82
//   $BF:DFB3  BD D1 10     LDA $10D1,X
//   $BF:DFB6  C9 19 01     CMP #$0119
//   $BF:DFB9  D0 14        BNE $DFCF
//   $BF:DFBB  BD F1 0E     LDA $0EF1,X
//   $BF:DFBE  10 04        BPL $DFC4
//   $BF:DFC0  49 FF FF     EOR #$FFFF
//   $BF:DFC3  1A           INC A
//   $BF:DFC4  C9 A0 00     CMP #$00A0
//   $BF:DFC7  10 03        BPL $DFCC
//   $BF:DFC9  A9 A0 00     LDA #$00A0
//   $BF:DFCC  9D 39 11     STA $1139,X
//   $BF:DFCF  22 E1 80 BE  JSL $BE:80E1
//   $BF:DFD3  20 08 DC     JSR $DC08
//   $BF:DFD6  B0 05        BCS $DFDD
//   $BF:DFD8  22 A2 BC BC  JSL $BC:BCA2
//   $BF:DFDC  6B           RTL
//   $BF:DFDD  20 E1 DF     JSR $DFE1
//   $BF:DFE0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDFAB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDFAB_M0X0", 0xBFDFAB);

    KIT_BLOCK(0xBFDFAB, kit_cycles(kW16, kW16, {0xB9, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDFAB, 0x152D)));  // $BF:DFAB  LDA $152D,Y
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFDFAE);                     // $BF:DFAE  JSR $F179

    KIT_BLOCK(0xBFDFB1, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDFB1, 0x82))); // $BF:DFB1  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDFB1, 0x10D1))); // $BF:DFB3  LDA $10D1,X
    kit_cmp16(cpu, 0x0119);                                              // $BF:DFB6  CMP #$0119
    if (kit_branch(cpu, 0xBFDFB1, !cpu->flag_z)) goto block_DFCF;        // $BF:DFB9  BNE $DFCF

    KIT_BLOCK(0xBFDFBB, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDFBB, 0x0EF1))); // $BF:DFBB  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFDFBB, !cpu->flag_n)) goto block_DFC4;        // $BF:DFBE  BPL $DFC4

    KIT_BLOCK(0xBFDFC0, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:DFC0  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:DFC3  INC A

block_DFC4:
    KIT_BLOCK(0xBFDFC4, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x00A0);                                              // $BF:DFC4  CMP #$00A0
    if (kit_branch(cpu, 0xBFDFC4, !cpu->flag_n)) goto block_DFCC;        // $BF:DFC7  BPL $DFCC

    KIT_BLOCK(0xBFDFC9, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x00A0);                                              // $BF:DFC9  LDA #$00A0

block_DFCC:
    KIT_BLOCK(0xBFDFCC, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:DFCC  STA $1139,X

block_DFCF:
    KIT_BLOCK(0xBFDFCF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFDFCF);                                // $BF:DFCF  JSL $BE:80E1

    KIT_BLOCK(0xBFDFD3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDC08, 0xBFDFD3);                                 // $BF:DFD3  JSR $DC08

    KIT_BLOCK(0xBFDFD6, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFDFD6, cpu->flag_c)) goto block_DFDD;         // $BF:DFD6  BCS $DFDD

    KIT_BLOCK(0xBFDFD8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBCA2, 0xBFDFD8);                                 // $BF:DFD8  JSL $BC:BCA2

    KIT_BLOCK(0xBFDFDC, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDFDC);                                                   // $BF:DFDC  RTL

block_DFDD:
    KIT_BLOCK(0xBFDFDD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDFE1, 0xBFDFDD);                                 // $BF:DFDD  JSR $DFE1

    KIT_BLOCK(0xBFDFE0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDFE0);                                                   // $BF:DFE0  RTL
}
