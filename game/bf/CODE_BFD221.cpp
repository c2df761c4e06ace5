// Rolling motion step of the keg (the state that carries a hero): the Y
// speed is pushed; when ($12A5,X AND $0101) is $0100 (it left the ground in
// the frame before) the Y speed is cleared; then $FFB0 is added, a fall
// below $F800 floored at $F800; the X speed approaches its target at rate
// index 2 (CODE_BFB191); the flags are aged, terrain collision B, the slope
// push and the animation tick run; the saved speed goes to DP $76. Without
// a landing (CODE_BFD357): carry clear. On a landing the bounce of
// CODE_BFD1EA: half the negated saved speed when it is $0100 or more, the
// impact sound, carry set; a slower landing ends in CODE_BFD210. X = the
// slot on return.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D221-$D27E, up to the next label CODE_BFD27F
// free bytes: none
// stated at: $BF:D27E RTS
//
// precision: reconstructed
//
//   $BF:D221  A6 82        LDX $82
//   $BF:D223  BD F1 0E     LDA $0EF1,X
//   $BF:D226  48           PHA
//   $BF:D227  BD A5 12     LDA $12A5,X
//   $BF:D22A  29 01 01     AND #$0101
//   $BF:D22D  C9 00 01     CMP #$0100
//   $BF:D230  D0 03        BNE $D235
//   $BF:D232  9E F1 0E     STZ $0EF1,X
//   $BF:D235  A6 82        LDX $82
//   $BF:D237  A9 B0 FF     LDA #$FFB0
//   $BF:D23A  18           CLC
//   $BF:D23B  7D F1 0E     ADC $0EF1,X
//   $BF:D23E  10 08        BPL $D248
//   $BF:D240  C9 00 F8     CMP #$F800
//   $BF:D243  B0 03        BCS $D248
//   $BF:D245  A9 00 F8     LDA #$F800
//   $BF:D248  9D F1 0E     STA $0EF1,X
//   $BF:D24B  A9 02 00     LDA #$0002
//   $BF:D24E  A4 82        LDY $82
//   $BF:D250  22 91 B1 BF  JSL $BF:B191
//   $BF:D254  20 9A A8     JSR $A89A
//   $BF:D257  20 7F FB     JSR $FB7F
//   $BF:D25A  20 75 A5     JSR $A575
//   $BF:D25D  22 E1 80 BE  JSL $BE:80E1
//   $BF:D261  68           PLA
//   $BF:D262  85 76        STA $76
//   $BF:D264  20 57 D3     JSR $D357
//   $BF:D267  90 14        BCC $D27D
//   $BF:D269  A5 76        LDA $76
//   $BF:D26B  49 FF FF     EOR #$FFFF
//   $BF:D26E  1A           INC A
//   $BF:D26F  C9 00 01     CMP #$0100
//   $BF:D272  30 9C        BMI $D210
//   $BF:D274  4A           LSR A
//   $BF:D275  9D F1 0E     STA $0EF1,X
//   $BF:D278  20 12 D2     JSR $D212
//   $BF:D27B  38           SEC
//   $BF:D27C  60           RTS
//   $BF:D27D  18           CLC
//   $BF:D27E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD221_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD221_M0X0", 0xBFD221);

    KIT_BLOCK(0xBFD221, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0xBD, 0x29, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD221, 0x82))); // $BF:D221  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD221, 0x0EF1))); // $BF:D223  LDA $0EF1,X
    kit_pha16(cpu);                                                      // $BF:D226  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD221, 0x12A5))); // $BF:D227  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x0101);                                    // $BF:D22A  AND #$0101
    kit_cmp16<kFlagZ>(cpu, 0x0100);                                      // $BF:D22D  CMP #$0100
    if (kit_branch(cpu, 0xBFD221, !cpu->flag_z)) goto block_D235;        // $BF:D230  BNE $D235

    KIT_BLOCK(0xBFD232, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:D232  STZ $0EF1,X

block_D235:
    KIT_BLOCK(0xBFD235, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x18, 0x7D, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD235, 0x82))); // $BF:D235  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFFB0);                                    // $BF:D237  LDA #$FFB0
    kit_clc(cpu);                                                        // $BF:D23A  CLC
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD235, 0x0EF1))); // $BF:D23B  ADC $0EF1,X
    if (kit_branch(cpu, 0xBFD235, !cpu->flag_n)) goto block_D248;        // $BF:D23E  BPL $D248

    KIT_BLOCK(0xBFD240, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0xF800);                                      // $BF:D240  CMP #$F800
    if (kit_branch(cpu, 0xBFD240, cpu->flag_c)) goto block_D248;         // $BF:D243  BCS $D248

    KIT_BLOCK(0xBFD245, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xF800);                                    // $BF:D245  LDA #$F800

block_D248:
    KIT_BLOCK(0xBFD248, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0xA4, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:D248  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BF:D24B  LDA #$0002
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD248, 0x82)));        // $BF:D24E  LDY $82
    KIT_JSL(lbl::CODE_BFB191, 0xBFD250);                                 // $BF:D250  JSL $BF:B191

    KIT_BLOCK(0xBFD254, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFD254);                  // $BF:D254  JSR $A89A

    KIT_BLOCK(0xBFD257, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFD257);                    // $BF:D257  JSR $FB7F

    KIT_BLOCK(0xBFD25A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA575, 0xBFD25A);                                 // $BF:D25A  JSR $A575

    KIT_BLOCK(0xBFD25D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFD25D);                                // $BF:D25D  JSL $BE:80E1

    KIT_BLOCK(0xBFD261, kit_cycles(kW16, kW16, {0x68, 0x85, 0x20}));
    kit_pla16(cpu);                                                      // $BF:D261  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFD261, 0x76), cpu->a);                // $BF:D262  STA $76
    KIT_JSR(lbl::CODE_BFD357, 0xBFD264);                                 // $BF:D264  JSR $D357

    KIT_BLOCK(0xBFD267, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFD267, !cpu->flag_c)) goto block_D27D;        // $BF:D267  BCC $D27D

    KIT_BLOCK(0xBFD269, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x1A, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD269, 0x76))); // $BF:D269  LDA $76
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:D26B  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:D26E  INC A
    kit_cmp16(cpu, 0x0100);                                              // $BF:D26F  CMP #$0100
    if (kit_branch(cpu, 0xBFD269, cpu->flag_n)) KIT_JMP(lbl::CODE_BFD210, 0xBFD272); // $BF:D272  BMI $D210

    KIT_BLOCK(0xBFD274, kit_cycles(kW16, kW16, {0x4A, 0x9D, 0x20}));
    kit_lsr_a16(cpu);                                                    // $BF:D274  LSR A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:D275  STA $0EF1,X
    KIT_JSR(lbl::CODE_BFD212, 0xBFD278);                                 // $BF:D278  JSR $D212

    KIT_BLOCK(0xBFD27B, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:D27B  SEC
    KIT_RTS(0xBFD27C);                                                   // $BF:D27C  RTS

block_D27D:
    KIT_BLOCK(0xBFD27D, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:D27D  CLC
    KIT_RTS(0xBFD27E);                                                   // $BF:D27E  RTS
}
