// Placement boss, spawn on request (JSR with X = the boss's slot): when bit 15 of $1375 requests a
// child, one is created from the init script that the controller's $145D names (CODE_B5804C; on
// failure nothing changes and the request stays). Then $1375 = (its bits 0-14) - 1, the draw order
// is placed (CODE_B6E775), sound $67 is requested, the child gets the boss's controller, and it is
// thrown: with the hero ahead of the boss's facing and at least 48 pixels from the child, x speed
// 8 x (hero x - child x) (dp $4C the difference, $4E its size, $50 = 0); otherwise the fixed step
// $0030 (flip bit set) or $FFD0, x speed 8 x that, animation rate $0180 and $50 = 1. The child
// turns ($14F9 shifted left, flip bit toggled) when bit 13 of $4C differs from $50, and gets the y
// speed $01C0.
//
// Bytes reconstructed from the routine's steps; they end before $B6:E6B6 (the rest up to it stays
// unlisted).
// free bytes: $B6:E630-$E631 LDX $82 direct page (shortest)
// free bytes: $B6:E635-$E637 AND #$7FFF for the step's bit test (mnemonic)
// free bytes: $B6:E638 DEC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:E646-$E647 LDX $86 direct page (shortest)
// free bytes: $B6:E648-$E649 LDY $82 direct page (shortest)
// free bytes: $B6:E654-$E655 STZ $50 direct page (shortest)
// free bytes: $B6:E65D-$E65E STA $4C direct page (shortest)
// free bytes: $B6:E664 INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:E665-$E666 STA $4E direct page (shortest)
// free bytes: $B6:E667-$E668 LDY $82 direct page (shortest)
// free bytes: $B6:E66D-$E66E EOR $4C direct page (shortest)
// free bytes: $B6:E671-$E672 LDA $4E direct page (shortest)
// free bytes: $B6:E678-$E679 INC $50 direct page (shortest)
// free bytes: $B6:E687-$E688 STA $4C direct page (shortest)
// free bytes: $B6:E68F-$E690 LDA $4C direct page (shortest)
// free bytes: $B6:E697-$E698 LDA $50 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:E61D  BD 75 13     LDA $1375,X
//   $B6:E620  10 0D        BPL $E62F
//   $B6:E622  BC ED 0D     LDY $0DED,X
//   $B6:E625  B9 5D 14     LDA $145D,Y
//   $B6:E628  A8           TAY
//   $B6:E629  22 4C 80 B5  JSL $B5:804C
//   $B6:E62D  90 01        BCC $E630
//   $B6:E62F  60           RTS
//   $B6:E630  A6 82        LDX $82
//   $B6:E632  BD 75 13     LDA $1375,X
//   $B6:E635  29 FF 7F     AND #$7FFF
//   $B6:E638  3A           DEC A
//   $B6:E639  9D 75 13     STA $1375,X
//   $B6:E63C  20 75 E7     JSR $E775
//   $B6:E63F  A9 67 00     LDA #$0067
//   $B6:E642  22 09 FB BF  JSL $BF:FB09
//   $B6:E646  A6 86        LDX $86
//   $B6:E648  A4 82        LDY $82
//   $B6:E64A  B9 ED 0D     LDA $0DED,Y
//   $B6:E64D  9D ED 0D     STA $0DED,X
//   $B6:E650  22 9C 9B 80  JSL $80:9B9C
//   $B6:E654  64 50        STZ $50
//   $B6:E656  B9 19 0B     LDA $0B19,Y
//   $B6:E659  38           SEC
//   $B6:E65A  FD 19 0B     SBC $0B19,X
//   $B6:E65D  85 4C        STA $4C
//   $B6:E65F  10 04        BPL $E665
//   $B6:E661  49 FF FF     EOR #$FFFF
//   $B6:E664  1A           INC A
//   $B6:E665  85 4E        STA $4E
//   $B6:E667  A4 82        LDY $82
//   $B6:E669  B9 69 0C     LDA $0C69,Y
//   $B6:E66C  0A           ASL A
//   $B6:E66D  45 4C        EOR $4C
//   $B6:E66F  10 07        BPL $E678
//   $B6:E671  A5 4E        LDA $4E
//   $B6:E673  C9 30 00     CMP #$0030
//   $B6:E676  B0 17        BCS $E68F
//   $B6:E678  E6 50        INC $50
//   $B6:E67A  B9 69 0C     LDA $0C69,Y
//   $B6:E67D  0A           ASL A
//   $B6:E67E  0A           ASL A
//   $B6:E67F  A9 D0 FF     LDA #$FFD0
//   $B6:E682  90 03        BCC $E687
//   $B6:E684  A9 30 00     LDA #$0030
//   $B6:E687  85 4C        STA $4C
//   $B6:E689  A9 80 01     LDA #$0180
//   $B6:E68C  9D 39 11     STA $1139,X
//   $B6:E68F  A5 4C        LDA $4C
//   $B6:E691  0A           ASL A
//   $B6:E692  0A           ASL A
//   $B6:E693  0A           ASL A
//   $B6:E694  9D 89 0E     STA $0E89,X
//   $B6:E697  A5 50        LDA $50
//   $B6:E699  69 00 00     ADC #$0000
//   $B6:E69C  4A           LSR A
//   $B6:E69D  90 0C        BCC $E6AB
//   $B6:E69F  1E F9 14     ASL $14F9,X
//   $B6:E6A2  BD 69 0C     LDA $0C69,X
//   $B6:E6A5  49 00 40     EOR #$4000
//   $B6:E6A8  9D 69 0C     STA $0C69,X
//   $B6:E6AB  A9 C0 01     LDA #$01C0
//   $B6:E6AE  9D F1 0E     STA $0EF1,X
//   $B6:E6B1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E61D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E61D_M0X0", 0xB6E61D);

    KIT_BLOCK(0xB6E61D, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E61D, 0x1375)));  // $B6:E61D  LDA $1375,X
    if (kit_branch(cpu, 0xB6E61D, !cpu->flag_n)) goto block_E62F;        // $B6:E620  BPL $E62F

    KIT_BLOCK(0xB6E622, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0xA8, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E622, 0x0DED))); // $B6:E622  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E622, 0x145D))); // $B6:E625  LDA $145D,Y
    kit_tay16(cpu);                                                      // $B6:E628  TAY
    KIT_JSL(lbl::CODE_B5804C, 0xB6E629);                                 // $B6:E629  JSL $B5:804C

    KIT_BLOCK(0xB6E62D, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6E62D, !cpu->flag_c)) goto block_E630;        // $B6:E62D  BCC $E630

block_E62F:
    KIT_BLOCK(0xB6E62F, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E62F);                                                   // $B6:E62F  RTS

block_E630:
    KIT_BLOCK(0xB6E630, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0x3A, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E630, 0x82))); // $B6:E630  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E630, 0x1375))); // $B6:E632  LDA $1375,X
    kit_and16<kNoFlags>(cpu, 0x7FFF);                                    // $B6:E635  AND #$7FFF
    kit_dec_a16(cpu);                                                    // $B6:E638  DEC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:E639  STA $1375,X
    KIT_JSR(lbl::CODE_B6E775, 0xB6E63C);                                 // $B6:E63C  JSR $E775

    KIT_BLOCK(0xB6E63F, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0067);                                              // $B6:E63F  LDA #$0067
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6E642);                          // $B6:E642  JSL $BF:FB09

    KIT_BLOCK(0xB6E646, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0x9D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E646, 0x86))); // $B6:E646  LDX $86
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E646, 0x82))); // $B6:E648  LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E646, 0x0DED)));  // $B6:E64A  LDA $0DED,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DED), cpu->a);                       // $B6:E64D  STA $0DED,X
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6E650);                   // $B6:E650  JSL $80:9B9C

    KIT_BLOCK(0xB6E654, kit_cycles(kW16, kW16, {0x64, 0xB9, 0x38, 0xFD, 0x85, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E654, 0x50), 0);                     // $B6:E654  STZ $50
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E654, 0x0B19))); // $B6:E656  LDA $0B19,Y
    kit_sec(cpu);                                                        // $B6:E659  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E654, 0x0B19))); // $B6:E65A  SBC $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E654, 0x4C), cpu->a);                // $B6:E65D  STA $4C
    if (kit_branch(cpu, 0xB6E654, !cpu->flag_n)) goto block_E665;        // $B6:E65F  BPL $E665

    KIT_BLOCK(0xB6E661, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:E661  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:E664  INC A

block_E665:
    KIT_BLOCK(0xB6E665, kit_cycles(kW16, kW16, {0x85, 0xA4, 0xB9, 0x0A, 0x45, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E665, 0x4E), cpu->a);                // $B6:E665  STA $4E
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E665, 0x82))); // $B6:E667  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E665, 0x0C69))); // $B6:E669  LDA $0C69,Y
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:E66C  ASL A
    kit_eor16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E665, 0x4C))); // $B6:E66D  EOR $4C
    if (kit_branch(cpu, 0xB6E665, !cpu->flag_n)) goto block_E678;        // $B6:E66F  BPL $E678

    KIT_BLOCK(0xB6E671, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E671, 0x4E))); // $B6:E671  LDA $4E
    kit_cmp16<kFlagC>(cpu, 0x0030);                                      // $B6:E673  CMP #$0030
    if (kit_branch(cpu, 0xB6E671, cpu->flag_c)) goto block_E68F;         // $B6:E676  BCS $E68F

block_E678:
    KIT_BLOCK(0xB6E678, kit_cycles(kW16, kW16, {0xE6, 0xB9, 0x0A, 0x0A, 0xA9, 0x90}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6E678, 0x50));             // $B6:E678  INC $50
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E678, 0x0C69))); // $B6:E67A  LDA $0C69,Y
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:E67D  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:E67E  ASL A
    kit_lda16<kNoFlags>(cpu, 0xFFD0);                                    // $B6:E67F  LDA #$FFD0
    if (kit_branch(cpu, 0xB6E678, !cpu->flag_c)) goto block_E687;        // $B6:E682  BCC $E687

    KIT_BLOCK(0xB6E684, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0030);                                    // $B6:E684  LDA #$0030

block_E687:
    KIT_BLOCK(0xB6E687, kit_cycles(kW16, kW16, {0x85, 0xA9, 0x9D}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E687, 0x4C), cpu->a);                // $B6:E687  STA $4C
    kit_lda16<kNoFlags>(cpu, 0x0180);                                    // $B6:E689  LDA #$0180
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $B6:E68C  STA $1139,X

block_E68F:
    KIT_BLOCK(0xB6E68F, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0x0A, 0x0A, 0x9D, 0xA5, 0x69, 0x4A, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E68F, 0x4C))); // $B6:E68F  LDA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:E691  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:E692  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:E693  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:E694  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E68F, 0x50))); // $B6:E697  LDA $50
    kit_adc16<kFlagV>(cpu, 0x0000);                                      // $B6:E699  ADC #$0000
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:E69C  LSR A
    if (kit_branch(cpu, 0xB6E68F, !cpu->flag_c)) goto block_E6AB;        // $B6:E69D  BCC $E6AB

    KIT_BLOCK(0xB6E69F, kit_cycles(kW16, kW16, {0x1E, 0xBD, 0x49, 0x9D}));
    kit_asl16<kFlagC>(cpu, kit_abs_x(cpu, 0x14F9));                      // $B6:E69F  ASL $14F9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E69F, 0x0C69))); // $B6:E6A2  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:E6A5  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:E6A8  STA $0C69,X

block_E6AB:
    KIT_BLOCK(0xB6E6AB, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x60}));
    kit_lda16(cpu, 0x01C0);                                              // $B6:E6AB  LDA #$01C0
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:E6AE  STA $0EF1,X
    KIT_RTS(0xB6E6B1);                                                   // $B6:E6B1  RTS
}
