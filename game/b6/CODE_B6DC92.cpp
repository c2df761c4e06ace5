// Drop sub-machine, sub-state 4 (fall, landing and climb back): counts the
// frames on the ground (bit 0 of $12A5) in $1375; the first of them ($FFFF
// to 0) shakes the screen, spawns the object of init script $B5:8985 and
// queues sounds 2 (alternate entry) and $34. From the fifth frame on the
// ground the y speed is zeroed; a non-negative y speed more than 60 pixels
// below the home height becomes $0800. Shared state routine $70 moves the
// boss; once above its home height it is put back on it and sub-state 1
// follows. Every frame ends with the contact test against the active hero.
// Step 8 indexes the slot with X as the shared state routine returns it.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:DCBD $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:DC99 block
// stated at: $B6:DCA1 block
// stated at: $B6:DCA4 JSL CODE_BE96FA
// stated at: $B6:DCA8 block
// stated at: $B6:DCAB JSL CODE_B5804C
// stated at: $B6:DCAF block
// stated at: $B6:DCB2 JSL Sound_QueueSFX_Alt_Far
// stated at: $B6:DCB6 block
// stated at: $B6:DCB9 JSL Sound_QueueSFX_Far
// stated at: $B6:DCBD block
// stated at: $B6:DCC2 block
// stated at: $B6:DCC7 block
// stated at: $B6:DCCA block
// stated at: $B6:DCCF block
// stated at: $B6:DCDB block
// stated at: $B6:DCE1 block
// stated at: $B6:DCE4 JSL Player_CallStateRoutine_Far
// stated at: $B6:DCE8 block
// stated at: $B6:DCF0 block
// stated at: $B6:DCF9 JSL CODE_BFC6EE
// stated at: $B6:DCFD RTL
//
// precision: reconstructed
//
//   $B6:DC92  BB           TYX
//   $B6:DC93  BD A5 12     LDA $12A5,X
//   $B6:DC96  4A           LSR A
//   $B6:DC97  90 31        BCC $DCCA
//   $B6:DC99  FE 75 13     INC $1375,X
//   $B6:DC9C  BD 75 13     LDA $1375,X
//   $B6:DC9F  D0 21        BNE $DCC2
//   $B6:DCA1  A9 00 04     LDA #$0400
//   $B6:DCA4  22 FA 96 BE  JSL $BE:96FA
//   $B6:DCA8  A0 85 89     LDY #$8985
//   $B6:DCAB  22 4C 80 B5  JSL $B5:804C
//   $B6:DCAF  A9 02 00     LDA #$0002
//   $B6:DCB2  22 F6 FA BF  JSL $BF:FAF6
//   $B6:DCB6  A9 34 00     LDA #$0034
//   $B6:DCB9  22 09 FB BF  JSL $BF:FB09
//   $B6:DCBD  A6 82        LDX $82
//   $B6:DCBF  A9 00 00     LDA #$0000
//   $B6:DCC2  C9 04 00     CMP #$0004
//   $B6:DCC5  90 03        BCC $DCCA
//   $B6:DCC7  9E F1 0E     STZ $0EF1,X
//   $B6:DCCA  BD F1 0E     LDA $0EF1,X
//   $B6:DCCD  30 12        BMI $DCE1
//   $B6:DCCF  BD C1 0B     LDA $0BC1,X
//   $B6:DCD2  18           CLC
//   $B6:DCD3  69 3C 00     ADC #$003C
//   $B6:DCD6  DD F5 0F     CMP $0FF5,X
//   $B6:DCD9  B0 06        BCS $DCE1
//   $B6:DCDB  A9 00 08     LDA #$0800
//   $B6:DCDE  9D F1 0E     STA $0EF1,X
//   $B6:DCE1  A9 70 00     LDA #$0070
//   $B6:DCE4  22 75 F1 BF  JSL $BF:F175
//   $B6:DCE8  BD F5 0F     LDA $0FF5,X
//   $B6:DCEB  DD C1 0B     CMP $0BC1,X
//   $B6:DCEE  B0 09        BCS $DCF9
//   $B6:DCF0  9D C1 0B     STA $0BC1,X
//   $B6:DCF3  A9 01 00     LDA #$0001
//   $B6:DCF6  9D 2D 15     STA $152D,X
//   $B6:DCF9  22 EE C6 BF  JSL $BF:C6EE
//   $B6:DCFD  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DC92_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DC92_M0X0", 0xB6DC92);

    KIT_BLOCK(0xB6DC92, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x4A, 0x90}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:DC92  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DC92, 0x12A5))); // $B6:DC93  LDA $12A5,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:DC96  LSR A
    if (kit_branch(cpu, 0xB6DC92, !cpu->flag_c)) goto block_DCCA;        // $B6:DC97  BCC $DCCA

    KIT_BLOCK(0xB6DC99, kit_cycles(kW16, kW16, {0xFE, 0xBD, 0xD0}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1375));                    // $B6:DC99  INC $1375,X
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DC99, 0x1375))); // $B6:DC9C  LDA $1375,X
    if (kit_branch(cpu, 0xB6DC99, !cpu->flag_z)) goto block_DCC2;        // $B6:DC9F  BNE $DCC2

    KIT_BLOCK(0xB6DCA1, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0400);                                              // $B6:DCA1  LDA #$0400
    KIT_JSL(lbl::CODE_BE96FA, 0xB6DCA4);                                 // $B6:DCA4  JSL $BE:96FA

    KIT_BLOCK(0xB6DCA8, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8985);                                              // $B6:DCA8  LDY #$8985
    KIT_JSL(lbl::CODE_B5804C, 0xB6DCAB);                                 // $B6:DCAB  JSL $B5:804C

    KIT_BLOCK(0xB6DCAF, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0002);                                              // $B6:DCAF  LDA #$0002
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6DCB2);                      // $B6:DCB2  JSL $BF:FAF6

    KIT_BLOCK(0xB6DCB6, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0034);                                              // $B6:DCB6  LDA #$0034
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6DCB9);                          // $B6:DCB9  JSL $BF:FB09

    KIT_BLOCK(0xB6DCBD, kit_cycles(kW16, kW16, {0xA6, 0xA9}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DCBD, 0x82))); // $B6:DCBD  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:DCBF  LDA #$0000

block_DCC2:
    KIT_BLOCK(0xB6DCC2, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x0004);                                      // $B6:DCC2  CMP #$0004
    if (kit_branch(cpu, 0xB6DCC2, !cpu->flag_c)) goto block_DCCA;        // $B6:DCC5  BCC $DCCA

    KIT_BLOCK(0xB6DCC7, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $B6:DCC7  STZ $0EF1,X

block_DCCA:
    KIT_BLOCK(0xB6DCCA, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DCCA, 0x0EF1))); // $B6:DCCA  LDA $0EF1,X
    if (kit_branch(cpu, 0xB6DCCA, cpu->flag_n)) goto block_DCE1;         // $B6:DCCD  BMI $DCE1

    KIT_BLOCK(0xB6DCCF, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0xDD, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DCCF, 0x0BC1))); // $B6:DCCF  LDA $0BC1,X
    kit_clc(cpu);                                                        // $B6:DCD2  CLC
    kit_adc16<kFlagV>(cpu, 0x003C);                                      // $B6:DCD3  ADC #$003C
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DCCF, 0x0FF5))); // $B6:DCD6  CMP $0FF5,X
    if (kit_branch(cpu, 0xB6DCCF, cpu->flag_c)) goto block_DCE1;         // $B6:DCD9  BCS $DCE1

    KIT_BLOCK(0xB6DCDB, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16<kNoFlags>(cpu, 0x0800);                                    // $B6:DCDB  LDA #$0800
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:DCDE  STA $0EF1,X

block_DCE1:
    KIT_BLOCK(0xB6DCE1, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0070);                                              // $B6:DCE1  LDA #$0070
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6DCE4);                 // $B6:DCE4  JSL $BF:F175

    KIT_BLOCK(0xB6DCE8, kit_cycles(kW16, kW16, {0xBD, 0xDD, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DCE8, 0x0FF5))); // $B6:DCE8  LDA $0FF5,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DCE8, 0x0BC1)));  // $B6:DCEB  CMP $0BC1,X
    if (kit_branch(cpu, 0xB6DCE8, cpu->flag_c)) goto block_DCF9;         // $B6:DCEE  BCS $DCF9

    KIT_BLOCK(0xB6DCF0, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:DCF0  STA $0BC1,X
    kit_lda16(cpu, 0x0001);                                              // $B6:DCF3  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:DCF6  STA $152D,X

block_DCF9:
    KIT_BLOCK(0xB6DCF9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6DCF9);                                 // $B6:DCF9  JSL $BF:C6EE

    KIT_BLOCK(0xB6DCFD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6DCFD);                                                   // $B6:DCFD  RTL
}
