// Patrol sub-machine, roaming phase: random sound countdown whose base is
// twice the anchor's hits left plus 15 (and the doubling's carry); hit flag
// cleared; the phase countdown $14C5 counts down. At 0 the anchor's four
// tuning words grow by their increments, sub-state 0 and palette $836E.
// Otherwise: movement step (y at rate index 1), a turn toward the hero when
// the boss's y crosses the anchor's, the horizontal arrival, a new
// horizontal leg (and a turn when it is new), the vertical arrival and leg,
// the contact test (a contact while the display frame is 0 shows the saved
// frame $0F59 and ends the frame in the animation step), animation step
// and, while the countdown is below 90, the palette flash. X after the
// animation step is used as it comes back.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:E067 $B6:E0E8 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:E0BB $B6:E0C1 $4C direct page, not absolute $004C (shortest)
// stated at: $B6:E064 JSR CODE_B6E133
// stated at: $B6:E067 block
// stated at: $B6:E071 block
// stated at: $B6:E0A2 JSR CODE_B6D1FA
// stated at: $B6:E0A5 RTL
// stated at: $B6:E0A6 block
// stated at: $B6:E0AF JSR CODE_B6E154
// stated at: $B6:E0B2 block
// stated at: $B6:E0C6 JSR CODE_B6E109
// stated at: $B6:E0C9 JSR CODE_B6E1D5
// stated at: $B6:E0CC block
// stated at: $B6:E0D0 JSR CODE_B6E202
// stated at: $B6:E0D3 block
// stated at: $B6:E0D9 JSR CODE_B6E109
// stated at: $B6:E0DC JSR CODE_B6E241
// stated at: $B6:E0DF JSR CODE_B6E265
// stated at: $B6:E0E2 JSL CODE_BFC6EE
// stated at: $B6:E0E6 block
// stated at: $B6:E0E8 block
// stated at: $B6:E0EF block
// stated at: $B6:E0F9 JSL Anim_Advance
// stated at: $B6:E0FD block
// stated at: $B6:E105 JSR CODE_B6E2A7
// stated at: $B6:E108 RTL
//
// precision: reconstructed
//
//   $B6:E057  BE ED 0D     LDX $0DED,Y
//   $B6:E05A  BD 6D 11     LDA $116D,X
//   $B6:E05D  0A           ASL A
//   $B6:E05E  69 0F 00     ADC #$000F
//   $B6:E061  A0 0F 00     LDY #$000F
//   $B6:E064  20 33 E1     JSR $E133
//   $B6:E067  A6 82        LDX $82
//   $B6:E069  9E 95 15     STZ $1595,X
//   $B6:E06C  DE C5 14     DEC $14C5,X
//   $B6:E06F  D0 35        BNE $E0A6
//   $B6:E071  BC ED 0D     LDY $0DED,X
//   $B6:E074  B9 BD 0E     LDA $0EBD,Y
//   $B6:E077  18           CLC
//   $B6:E078  79 59 0F     ADC $0F59,Y
//   $B6:E07B  99 BD 0E     STA $0EBD,Y
//   $B6:E07E  B9 25 0F     LDA $0F25,Y
//   $B6:E081  18           CLC
//   $B6:E082  79 41 13     ADC $1341,Y
//   $B6:E085  99 25 0F     STA $0F25,Y
//   $B6:E088  B9 8D 0F     LDA $0F8D,Y
//   $B6:E08B  18           CLC
//   $B6:E08C  79 0D 13     ADC $130D,Y
//   $B6:E08F  99 8D 0F     STA $0F8D,Y
//   $B6:E092  B9 05 11     LDA $1105,Y
//   $B6:E095  18           CLC
//   $B6:E096  79 39 11     ADC $1139,Y
//   $B6:E099  99 05 11     STA $1105,Y
//   $B6:E09C  9E 2D 15     STZ $152D,X
//   $B6:E09F  A9 6E 83     LDA #$836E
//   $B6:E0A2  20 FA D1     JSR $D1FA
//   $B6:E0A5  6B           RTL
//   $B6:E0A6  BD C1 0B     LDA $0BC1,X
//   $B6:E0A9  9D 91 14     STA $1491,X
//   $B6:E0AC  A9 01 00     LDA #$0001
//   $B6:E0AF  20 54 E1     JSR $E154
//   $B6:E0B2  BC ED 0D     LDY $0DED,X
//   $B6:E0B5  B9 C1 0B     LDA $0BC1,Y
//   $B6:E0B8  DD C1 0B     CMP $0BC1,X
//   $B6:E0BB  26 4C        ROL $4C
//   $B6:E0BD  DD 91 14     CMP $1491,X
//   $B6:E0C0  2A           ROL A
//   $B6:E0C1  45 4C        EOR $4C
//   $B6:E0C3  4A           LSR A
//   $B6:E0C4  90 03        BCC $E0C9
//   $B6:E0C6  20 09 E1     JSR $E109
//   $B6:E0C9  20 D5 E1     JSR $E1D5
//   $B6:E0CC  BD F9 14     LDA $14F9,X
//   $B6:E0CF  48           PHA
//   $B6:E0D0  20 02 E2     JSR $E202
//   $B6:E0D3  68           PLA
//   $B6:E0D4  29 01 00     AND #$0001
//   $B6:E0D7  D0 03        BNE $E0DC
//   $B6:E0D9  20 09 E1     JSR $E109
//   $B6:E0DC  20 41 E2     JSR $E241
//   $B6:E0DF  20 65 E2     JSR $E265
//   $B6:E0E2  22 EE C6 BF  JSL $BF:C6EE
//   $B6:E0E6  90 11        BCC $E0F9
//   $B6:E0E8  A6 82        LDX $82
//   $B6:E0EA  BD 11 0D     LDA $0D11,X
//   $B6:E0ED  D0 0A        BNE $E0F9
//   $B6:E0EF  BD 59 0F     LDA $0F59,X
//   $B6:E0F2  9D 11 0D     STA $0D11,X
//   $B6:E0F5  5C E1 80 BE  JML $BE:80E1
//   $B6:E0F9  22 E1 80 BE  JSL $BE:80E1
//   $B6:E0FD  BD C5 14     LDA $14C5,X
//   $B6:E100  C9 5A 00     CMP #$005A
//   $B6:E103  B0 03        BCS $E108
//   $B6:E105  20 A7 E2     JSR $E2A7
//   $B6:E108  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E057_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E057_M0X0", 0xB6E057);

    KIT_BLOCK(0xB6E057, kit_cycles(kW16, kW16, {0xBE, 0xBD, 0x0A, 0x69, 0xA0, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E057, 0x0DED))); // $B6:E057  LDX $0DED,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E057, 0x116D))); // $B6:E05A  LDA $116D,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:E05D  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, 0x000F);                             // $B6:E05E  ADC #$000F
    kit_ldy16(cpu, 0x000F);                                              // $B6:E061  LDY #$000F
    KIT_JSR(lbl::CODE_B6E133, 0xB6E064);                                 // $B6:E064  JSR $E133

    KIT_BLOCK(0xB6E067, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xDE, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E067, 0x82))); // $B6:E067  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B6:E069  STZ $1595,X
    kit_dec16<kFlagZ>(cpu, kit_abs_x(cpu, 0x14C5));                      // $B6:E06C  DEC $14C5,X
    if (kit_branch(cpu, 0xB6E067, !cpu->flag_z)) goto block_E0A6;        // $B6:E06F  BNE $E0A6

    KIT_BLOCK(0xB6E071, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0x18, 0x79, 0x99, 0xB9, 0x18, 0x79, 0x99, 0xB9, 0x18, 0x79, 0x99, 0xB9, 0x18, 0x79, 0x99, 0x9E, 0xA9, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E071, 0x0DED))); // $B6:E071  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E071, 0x0EBD))); // $B6:E074  LDA $0EBD,Y
    kit_clc(cpu);                                                        // $B6:E077  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E071, 0x0F59))); // $B6:E078  ADC $0F59,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EBD), cpu->a);                       // $B6:E07B  STA $0EBD,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E071, 0x0F25))); // $B6:E07E  LDA $0F25,Y
    kit_clc(cpu);                                                        // $B6:E081  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E071, 0x1341))); // $B6:E082  ADC $1341,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $B6:E085  STA $0F25,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E071, 0x0F8D))); // $B6:E088  LDA $0F8D,Y
    kit_clc(cpu);                                                        // $B6:E08B  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E071, 0x130D))); // $B6:E08C  ADC $130D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F8D), cpu->a);                       // $B6:E08F  STA $0F8D,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E071, 0x1105))); // $B6:E092  LDA $1105,Y
    kit_clc(cpu);                                                        // $B6:E095  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E071, 0x1139))); // $B6:E096  ADC $1139,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1105), cpu->a);                       // $B6:E099  STA $1105,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), 0);                            // $B6:E09C  STZ $152D,X
    kit_lda16(cpu, 0x836E);                                              // $B6:E09F  LDA #$836E
    KIT_JSR(lbl::CODE_B6D1FA, 0xB6E0A2);                                 // $B6:E0A2  JSR $D1FA

    KIT_BLOCK(0xB6E0A5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6E0A5);                                                   // $B6:E0A5  RTL

block_E0A6:
    KIT_BLOCK(0xB6E0A6, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E0A6, 0x0BC1))); // $B6:E0A6  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:E0A9  STA $1491,X
    kit_lda16(cpu, 0x0001);                                              // $B6:E0AC  LDA #$0001
    KIT_JSR(lbl::CODE_B6E154, 0xB6E0AF);                                 // $B6:E0AF  JSR $E154

    KIT_BLOCK(0xB6E0B2, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0xDD, 0x26, 0xDD, 0x2A, 0x45, 0x4A, 0x90}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E0B2, 0x0DED))); // $B6:E0B2  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E0B2, 0x0BC1))); // $B6:E0B5  LDA $0BC1,Y
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E0B2, 0x0BC1))); // $B6:E0B8  CMP $0BC1,X
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6E0B2, 0x4C));             // $B6:E0BB  ROL $4C
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E0B2, 0x1491))); // $B6:E0BD  CMP $1491,X
    kit_rol_a16<kNoFlags>(cpu);                                          // $B6:E0C0  ROL A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E0B2, 0x4C))); // $B6:E0C1  EOR $4C
    kit_lsr_a16(cpu);                                                    // $B6:E0C3  LSR A
    if (kit_branch(cpu, 0xB6E0B2, !cpu->flag_c)) goto block_E0C9;        // $B6:E0C4  BCC $E0C9

    KIT_BLOCK(0xB6E0C6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E109, 0xB6E0C6);                                 // $B6:E0C6  JSR $E109

block_E0C9:
    KIT_BLOCK(0xB6E0C9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E1D5, 0xB6E0C9);                                 // $B6:E0C9  JSR $E1D5

    KIT_BLOCK(0xB6E0CC, kit_cycles(kW16, kW16, {0xBD, 0x48, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E0CC, 0x14F9)));  // $B6:E0CC  LDA $14F9,X
    kit_pha16(cpu);                                                      // $B6:E0CF  PHA
    KIT_JSR(lbl::CODE_B6E202, 0xB6E0D0);                                 // $B6:E0D0  JSR $E202

    KIT_BLOCK(0xB6E0D3, kit_cycles(kW16, kW16, {0x68, 0x29, 0xD0}));
    kit_pla16<kNoFlags>(cpu);                                            // $B6:E0D3  PLA
    kit_and16(cpu, 0x0001);                                              // $B6:E0D4  AND #$0001
    if (kit_branch(cpu, 0xB6E0D3, !cpu->flag_z)) goto block_E0DC;        // $B6:E0D7  BNE $E0DC

    KIT_BLOCK(0xB6E0D9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E109, 0xB6E0D9);                                 // $B6:E0D9  JSR $E109

block_E0DC:
    KIT_BLOCK(0xB6E0DC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E241, 0xB6E0DC);                                 // $B6:E0DC  JSR $E241

    KIT_BLOCK(0xB6E0DF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E265, 0xB6E0DF);                                 // $B6:E0DF  JSR $E265

    KIT_BLOCK(0xB6E0E2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6E0E2);                                 // $B6:E0E2  JSL $BF:C6EE

    KIT_BLOCK(0xB6E0E6, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6E0E6, !cpu->flag_c)) goto block_E0F9;        // $B6:E0E6  BCC $E0F9

    KIT_BLOCK(0xB6E0E8, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E0E8, 0x82))); // $B6:E0E8  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E0E8, 0x0D11)));  // $B6:E0EA  LDA $0D11,X
    if (kit_branch(cpu, 0xB6E0E8, !cpu->flag_z)) goto block_E0F9;        // $B6:E0ED  BNE $E0F9

    KIT_BLOCK(0xB6E0EF, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x5C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E0EF, 0x0F59)));  // $B6:E0EF  LDA $0F59,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $B6:E0F2  STA $0D11,X
    KIT_JML(lbl::Anim_Advance, 0xB6E0F5);                                // $B6:E0F5  JML $BE:80E1

block_E0F9:
    KIT_BLOCK(0xB6E0F9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6E0F9);                                // $B6:E0F9  JSL $BE:80E1

    KIT_BLOCK(0xB6E0FD, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E0FD, 0x14C5))); // $B6:E0FD  LDA $14C5,X
    kit_cmp16(cpu, 0x005A);                                              // $B6:E100  CMP #$005A
    if (kit_branch(cpu, 0xB6E0FD, cpu->flag_c)) goto block_E108;         // $B6:E103  BCS $E108

    KIT_BLOCK(0xB6E105, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E2A7, 0xB6E105);                                 // $B6:E105  JSR $E2A7

block_E108:
    KIT_BLOCK(0xB6E108, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6E108);                                                   // $B6:E108  RTL
}
