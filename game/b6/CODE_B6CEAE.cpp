// Checking state of the item-order game. The touch lock (bit 15 of MinigameReport) is cleared
// while the active hero (Player_GetIndexOffset_Far) stands on the ground. A report (bits 0-4 = the
// item's slot) is evaluated once (bit 14 set): an ordinary item (number below $80) equal to the
// progress count ChildLink1 counts it up, and reaching the total ChildLink3 posts message 1 with
// argument 8 and state 2; out of order posts message 1 with argument 6 and state 1; a special item
// jumps through the reaction table at $B6:CF2D (site $B6:CF2A) by its bits 0-6. An evaluated
// report is dropped (the lock kept) once the item's countdown $0DED has run out.
//
// Bytes reconstructed from the routine's steps; the reaction jump at $B6:CF2A fixes their length;
// the choice of the bit tests (a shift of the collision word, of the report word) is a guess that
// fits it.
// free bytes: $B6:CEB2-$CEB3 LDX $82 direct page (shortest)
// free bytes: $B6:CEBD-$CEBF AND #$7FFF for the step's bit test (mnemonic)
// free bytes: $B6:CEC3-$CEC5 AND #$001F for the step's bit test (mnemonic)
// free bytes: $B6:CED7-$CED9 AND #$8000 for the step's bit test (mnemonic)
// free bytes: $B6:CF25-$CF27 AND #$007F for the step's bit test (mnemonic)
// stated at: $B6:CF2A JMP
//
// precision: reconstructed
//
//   $B6:CEAE  22 9C 9B 80  JSL $80:9B9C
//   $B6:CEB2  A6 82        LDX $82
//   $B6:CEB4  B9 A5 12     LDA $12A5,Y
//   $B6:CEB7  4A           LSR A
//   $B6:CEB8  BD E9 13     LDA $13E9,X
//   $B6:CEBB  90 06        BCC $CEC3
//   $B6:CEBD  29 FF 7F     AND #$7FFF
//   $B6:CEC0  9D E9 13     STA $13E9,X
//   $B6:CEC3  29 1F 00     AND #$001F
//   $B6:CEC6  A8           TAY
//   $B6:CEC7  F0 14        BEQ $CEDD
//   $B6:CEC9  BD E9 13     LDA $13E9,X
//   $B6:CECC  0A           ASL A
//   $B6:CECD  10 0F        BPL $CEDE
//   $B6:CECF  B9 ED 0D     LDA $0DED,Y
//   $B6:CED2  D0 09        BNE $CEDD
//   $B6:CED4  BD E9 13     LDA $13E9,X
//   $B6:CED7  29 00 80     AND #$8000
//   $B6:CEDA  9D E9 13     STA $13E9,X
//   $B6:CEDD  6B           RTL
//   $B6:CEDE  BD E9 13     LDA $13E9,X
//   $B6:CEE1  09 00 40     ORA #$4000
//   $B6:CEE4  9D E9 13     STA $13E9,X
//   $B6:CEE7  B9 09 12     LDA $1209,Y
//   $B6:CEEA  C9 80 00     CMP #$0080
//   $B6:CEED  B0 36        BCS $CF25
//   $B6:CEEF  DD 75 13     CMP $1375,X
//   $B6:CEF2  F0 13        BEQ $CF07
//   $B6:CEF4  A9 01 FF     LDA #$FF01
//   $B6:CEF7  9D C5 14     STA $14C5,X
//   $B6:CEFA  A9 06 00     LDA #$0006
//   $B6:CEFD  9D F9 14     STA $14F9,X
//   $B6:CF00  A9 01 00     LDA #$0001
//   $B6:CF03  9D 61 15     STA $1561,X
//   $B6:CF06  6B           RTL
//   $B6:CF07  FE 75 13     INC $1375,X
//   $B6:CF0A  BD 75 13     LDA $1375,X
//   $B6:CF0D  DD 5D 14     CMP $145D,X
//   $B6:CF10  90 12        BCC $CF24
//   $B6:CF12  A9 01 FF     LDA #$FF01
//   $B6:CF15  9D C5 14     STA $14C5,X
//   $B6:CF18  A9 08 00     LDA #$0008
//   $B6:CF1B  9D F9 14     STA $14F9,X
//   $B6:CF1E  A9 02 00     LDA #$0002
//   $B6:CF21  9D 61 15     STA $1561,X
//   $B6:CF24  6B           RTL
//   $B6:CF25  29 7F 00     AND #$007F
//   $B6:CF28  0A           ASL A
//   $B6:CF29  AA           TAX
//   $B6:CF2A  7C 2D CF     JMP ($CF2D,X)
//                          // targets CODE_B6CF39 CODE_B6CF3A CODE_B6CF49 CODE_B6CF52
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CEAE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CEAE_M0X0", 0xB6CEAE);

    KIT_BLOCK(0xB6CEAE, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6CEAE);                   // $B6:CEAE  JSL $80:9B9C

    KIT_BLOCK(0xB6CEB2, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x4A, 0xBD, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CEB2, 0x82))); // $B6:CEB2  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CEB2, 0x12A5))); // $B6:CEB4  LDA $12A5,Y
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:CEB7  LSR A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CEB2, 0x13E9))); // $B6:CEB8  LDA $13E9,X
    if (kit_branch(cpu, 0xB6CEB2, !cpu->flag_c)) goto block_CEC3;        // $B6:CEBB  BCC $CEC3

    KIT_BLOCK(0xB6CEBD, kit_cycles(kW16, kW16, {0x29, 0x9D}));
    kit_and16<kNoFlags>(cpu, 0x7FFF);                                    // $B6:CEBD  AND #$7FFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:CEC0  STA $13E9,X

block_CEC3:
    KIT_BLOCK(0xB6CEC3, kit_cycles(kW16, kW16, {0x29, 0xA8, 0xF0}));
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:CEC3  AND #$001F
    kit_tay16(cpu);                                                      // $B6:CEC6  TAY
    if (kit_branch(cpu, 0xB6CEC3, cpu->flag_z)) goto block_CEDD;         // $B6:CEC7  BEQ $CEDD

    KIT_BLOCK(0xB6CEC9, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CEC9, 0x13E9))); // $B6:CEC9  LDA $13E9,X
    kit_asl_a16<kFlagN | kFlagC>(cpu);                                   // $B6:CECC  ASL A
    if (kit_branch(cpu, 0xB6CEC9, !cpu->flag_n)) goto block_CEDE;        // $B6:CECD  BPL $CEDE

    KIT_BLOCK(0xB6CECF, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CECF, 0x0DED)));  // $B6:CECF  LDA $0DED,Y
    if (kit_branch(cpu, 0xB6CECF, !cpu->flag_z)) goto block_CEDD;        // $B6:CED2  BNE $CEDD

    KIT_BLOCK(0xB6CED4, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CED4, 0x13E9))); // $B6:CED4  LDA $13E9,X
    kit_and16(cpu, 0x8000);                                              // $B6:CED7  AND #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:CEDA  STA $13E9,X

block_CEDD:
    KIT_BLOCK(0xB6CEDD, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CEDD);                                                   // $B6:CEDD  RTL

block_CEDE:
    KIT_BLOCK(0xB6CEDE, kit_cycles(kW16, kW16, {0xBD, 0x09, 0x9D, 0xB9, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CEDE, 0x13E9))); // $B6:CEDE  LDA $13E9,X
    kit_ora16<kNoFlags>(cpu, 0x4000);                                    // $B6:CEE1  ORA #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:CEE4  STA $13E9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6CEDE, 0x1209))); // $B6:CEE7  LDA $1209,Y
    kit_cmp16<kFlagC>(cpu, 0x0080);                                      // $B6:CEEA  CMP #$0080
    if (kit_branch(cpu, 0xB6CEDE, cpu->flag_c)) goto block_CF25;         // $B6:CEED  BCS $CF25

    KIT_BLOCK(0xB6CEEF, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CEEF, 0x1375))); // $B6:CEEF  CMP $1375,X
    if (kit_branch(cpu, 0xB6CEEF, cpu->flag_z)) goto block_CF07;         // $B6:CEF2  BEQ $CF07

    KIT_BLOCK(0xB6CEF4, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0xFF01);                                    // $B6:CEF4  LDA #$FF01
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:CEF7  STA $14C5,X
    kit_lda16<kNoFlags>(cpu, 0x0006);                                    // $B6:CEFA  LDA #$0006
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:CEFD  STA $14F9,X
    kit_lda16(cpu, 0x0001);                                              // $B6:CF00  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), cpu->a);                       // $B6:CF03  STA $1561,X
    KIT_RTL(0xB6CF06);                                                   // $B6:CF06  RTL

block_CF07:
    KIT_BLOCK(0xB6CF07, kit_cycles(kW16, kW16, {0xFE, 0xBD, 0xDD, 0x90}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1375));                    // $B6:CF07  INC $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CF07, 0x1375))); // $B6:CF0A  LDA $1375,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CF07, 0x145D)));  // $B6:CF0D  CMP $145D,X
    if (kit_branch(cpu, 0xB6CF07, !cpu->flag_c)) goto block_CF24;        // $B6:CF10  BCC $CF24

    KIT_BLOCK(0xB6CF12, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D}));
    kit_lda16<kNoFlags>(cpu, 0xFF01);                                    // $B6:CF12  LDA #$FF01
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:CF15  STA $14C5,X
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $B6:CF18  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:CF1B  STA $14F9,X
    kit_lda16(cpu, 0x0002);                                              // $B6:CF1E  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), cpu->a);                       // $B6:CF21  STA $1561,X

block_CF24:
    KIT_BLOCK(0xB6CF24, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CF24);                                                   // $B6:CF24  RTL

block_CF25:
    KIT_BLOCK(0xB6CF25, kit_cycles(kW16, kW16, {0x29, 0x0A, 0xAA, 0x7C}));
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $B6:CF25  AND #$007F
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:CF28  ASL A
    kit_tax16(cpu);                                                      // $B6:CF29  TAX
    KIT_JMP_TABLE(0xB6CF2A, 0xCF2D, lbl::CODE_B6CF39, lbl::CODE_B6CF3A, lbl::CODE_B6CF49, lbl::CODE_B6CF52); // $B6:CF2A  JMP ($CF2D,X)
}
