// Rider search of a moving platform: as CODE_BFEB2A, and every rider that
// landed is moved sideways by the platform's x movement in dp $7A; a plain
// rider (slot 6 and up) whose $152D is 1 has its $1375 moved as well.
// Returns with the carry clear.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:EBFB $BF:EC11 $7A direct page, not absolute $007A (shortest)
// stated at: $BF:EBE2 block
// stated at: $BF:EBE5 block
// stated at: $BF:EBE9 block
// stated at: $BF:EBF3 block
// stated at: $BF:EBF5 block
// stated at: $BF:EBF6 block
// stated at: $BF:EBF9 block
// stated at: $BF:EBFB block
// stated at: $BF:EC0C block
// stated at: $BF:EC11 block
// stated at: $BF:EC1A block
// stated at: $BF:EC21 block
// stated at: $BF:EC23 block
//
// precision: reconstructed
//
//   $BF:EBE2  20 4D EB     JSR $EB4D
//   $BF:EBE5  22 D5 A4 BB  JSL $BB:A4D5
//   $BF:EBE9  A9 40 00     LDA #$0040
//   $BF:EBEC  A0 34 A5     LDY #$A534
//   $BF:EBEF  22 63 A6 BB  JSL $BB:A663
//   $BF:EBF3  B0 01        BCS $EBF6
//   $BF:EBF5  60           RTS
//   $BF:EBF6  20 58 EB     JSR $EB58
//   $BF:EBF9  90 1F        BCC $EC1A
//   $BF:EBFB  A5 7A        LDA $7A
//   $BF:EBFD  18           CLC
//   $BF:EBFE  79 19 0B     ADC $0B19,Y
//   $BF:EC01  99 19 0B     STA $0B19,Y
//   $BF:EC04  B9 2D 15     LDA $152D,Y
//   $BF:EC07  C9 01 00     CMP #$0001
//   $BF:EC0A  D0 0E        BNE $EC1A
//   $BF:EC0C  C0 05 00     CPY #$0005
//   $BF:EC0F  30 09        BMI $EC1A
//   $BF:EC11  A5 7A        LDA $7A
//   $BF:EC13  18           CLC
//   $BF:EC14  79 75 13     ADC $1375,Y
//   $BF:EC17  99 75 13     STA $1375,Y
//   $BF:EC1A  A0 34 A5     LDY #$A534
//   $BF:EC1D  22 6A A6 BB  JSL $BB:A66A
//   $BF:EC21  B0 D3        BCS $EBF6
//   $BF:EC23  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEBE2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEBE2_M0X0", 0xBFEBE2);

    KIT_BLOCK(0xBFEBE2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEB4D, 0xBFEBE2);                                 // $BF:EBE2  JSR $EB4D

    KIT_BLOCK(0xBFEBE5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBFEBE5);                        // $BF:EBE5  JSL $BB:A4D5

    KIT_BLOCK(0xBFEBE9, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $BF:EBE9  LDA #$0040
    kit_ldy16(cpu, 0xA534);                                              // $BF:EBEC  LDY #$A534
    KIT_JSL(lbl::CODE_BBA663, 0xBFEBEF);                                 // $BF:EBEF  JSL $BB:A663

    KIT_BLOCK(0xBFEBF3, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFEBF3, cpu->flag_c)) goto block_EBF6;         // $BF:EBF3  BCS $EBF6

    KIT_BLOCK(0xBFEBF5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFEBF5);                                                   // $BF:EBF5  RTS

block_EBF6:
    KIT_BLOCK(0xBFEBF6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEB58, 0xBFEBF6);                                 // $BF:EBF6  JSR $EB58

    KIT_BLOCK(0xBFEBF9, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFEBF9, !cpu->flag_c)) goto block_EC1A;        // $BF:EBF9  BCC $EC1A

    KIT_BLOCK(0xBFEBFB, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x79, 0x99, 0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEBFB, 0x7A))); // $BF:EBFB  LDA $7A
    kit_clc(cpu);                                                        // $BF:EBFD  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEBFB, 0x0B19))); // $BF:EBFE  ADC $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $BF:EC01  STA $0B19,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEBFB, 0x152D))); // $BF:EC04  LDA $152D,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $BF:EC07  CMP #$0001
    if (kit_branch(cpu, 0xBFEBFB, !cpu->flag_z)) goto block_EC1A;        // $BF:EC0A  BNE $EC1A

    KIT_BLOCK(0xBFEC0C, kit_cycles(kW16, kW16, {0xC0, 0x30}));
    kit_cpy16<kFlagN | kFlagC>(cpu, 0x0005);                             // $BF:EC0C  CPY #$0005
    if (kit_branch(cpu, 0xBFEC0C, cpu->flag_n)) goto block_EC1A;         // $BF:EC0F  BMI $EC1A

    KIT_BLOCK(0xBFEC11, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x79, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEC11, 0x7A))); // $BF:EC11  LDA $7A
    kit_clc(cpu);                                                        // $BF:EC13  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEC11, 0x1375))); // $BF:EC14  ADC $1375,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:EC17  STA $1375,Y

block_EC1A:
    KIT_BLOCK(0xBFEC1A, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xA534);                                              // $BF:EC1A  LDY #$A534
    KIT_JSL(lbl::CODE_BBA66A, 0xBFEC1D);                                 // $BF:EC1D  JSL $BB:A66A

    KIT_BLOCK(0xBFEC21, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFEC21, cpu->flag_c)) goto block_EBF6;         // $BF:EC21  BCS $EBF6

    KIT_BLOCK(0xBFEC23, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFEC23);                                                   // $BF:EC23  RTS
}
