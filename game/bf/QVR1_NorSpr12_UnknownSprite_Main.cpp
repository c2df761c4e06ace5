// Main routine of sprite type $12, the minecart trigger: with the active hero
// at or past the trigger's x it stores its parameter in ReturnEntranceNumber
// (in every such frame) and looks, over the slot offsets $06..$32 in
// ascending order, for a minecart (type $51) whose parameter is 2 or 4. The
// first one found enters state $0C, the hero's HeroRecord word $1705 takes
// the parameter, the level's progress is recorded (CODE_BCB912, A = 0) and
// the slot is freed. Without such a minecart it tries again next frame.
// extent: $BF:D91A-$D96F, the routine's stated addresses
// stated at: $BF:D91A JSL Player_GetIndexOffset_Far
// stated at: $BF:D91E LDX
// stated at: $BF:D926 BPL $BF:D929
// stated at: $BF:D928 RTL
// stated at: $BF:D929 DEY
// stated at: $BF:D936 CMP
// stated at: $BF:D93B INX
// stated at: $BF:D942 RTL
// stated at: $BF:D943 LDY
// stated at: $BF:D950 LDA
// stated at: $BF:D956 JSL Player_GetIndexOffset_Far
// stated at: $BF:D95A LDX
// stated at: $BF:D967 JSL CODE_BCB912
// stated at: $BF:D96B JSL CODE_BDF488
// stated at: $BF:D96F RTL
//
// precision: instruction
//
//   $BF:D91A  22 9C 9B 80  JSL $80:9B9C
//   $BF:D91E  A6 82        LDX $82
//   $BF:D920  B9 19 0B     LDA $0B19,Y
//   $BF:D923  DD 19 0B     CMP $0B19,X
//   $BF:D926  10 01        BPL $D929
//   $BF:D928  6B           RTL
//   $BF:D929  88           DEY
//   $BF:D92A  88           DEY
//   $BF:D92B  BD 75 13     LDA $1375,X
//   $BF:D92E  85 40        STA $40
//   $BF:D930  A2 06 00     LDX #$0006
//   $BF:D933  A9 51 00     LDA #$0051
//   $BF:D936  DD 45 0D     CMP $0D45,X
//   $BF:D939  F0 08        BEQ $D943
//   $BF:D93B  E8           INX
//   $BF:D93C  E8           INX
//   $BF:D93D  E0 34 00     CPX #$0034
//   $BF:D940  90 F4        BCC $D936
//   $BF:D942  6B           RTL
//   $BF:D943  BC 75 13     LDY $1375,X
//   $BF:D946  C0 02 00     CPY #$0002
//   $BF:D949  F0 05        BEQ $D950
//   $BF:D94B  C0 04 00     CPY #$0004
//   $BF:D94E  D0 EB        BNE $D93B
//   $BF:D950  A9 0C 00     LDA #$000C
//   $BF:D953  9D 29 10     STA $1029,X
//   $BF:D956  22 9C 9B 80  JSL $80:9B9C
//   $BF:D95A  A6 82        LDX $82
//   $BF:D95C  88           DEY
//   $BF:D95D  88           DEY
//   $BF:D95E  BD 75 13     LDA $1375,X
//   $BF:D961  99 05 17     STA $1705,Y
//   $BF:D964  A9 00 00     LDA #$0000
//   $BF:D967  22 12 B9 BC  JSL $BC:B912
//   $BF:D96B  22 88 F4 BD  JSL $BD:F488
//   $BF:D96F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr12_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr12_UnknownSprite_Main_M0X0", 0xBFD91A);

    KIT_BLOCK(0xBFD91A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBFD91A);                   // $BF:D91A  JSL $80:9B9C

    KIT_BLOCK(0xBFD91E, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0xDD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD91E, 0x82))); // $BF:D91E  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD91E, 0x0B19))); // $BF:D920  LDA $0B19,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD91E, 0x0B19)));  // $BF:D923  CMP $0B19,X
    if (kit_branch(cpu, 0xBFD91E, !cpu->flag_n)) goto block_D929;        // $BF:D926  BPL $D929

    KIT_BLOCK(0xBFD928, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD928);                                                   // $BF:D928  RTL

block_D929:
    KIT_BLOCK(0xBFD929, kit_cycles(kW16, kW16, {0x88, 0x88, 0xBD, 0x85, 0xA2, 0xA9}));
    kit_dey16<kNoFlags>(cpu);                                            // $BF:D929  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:D92A  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD929, 0x1375))); // $BF:D92B  LDA $1375,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFD929, 0x40), cpu->a);                // $BF:D92E  STA $40
    kit_ldx16<kNoFlags>(cpu, 0x0006);                                    // $BF:D930  LDX #$0006
    kit_lda16<kNoFlags>(cpu, 0x0051);                                    // $BF:D933  LDA #$0051

block_D936:
    KIT_BLOCK(0xBFD936, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD936, 0x0D45))); // $BF:D936  CMP $0D45,X
    if (kit_branch(cpu, 0xBFD936, cpu->flag_z)) goto block_D943;         // $BF:D939  BEQ $D943

block_D93B:
    KIT_BLOCK(0xBFD93B, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16<kNoFlags>(cpu);                                            // $BF:D93B  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BF:D93C  INX
    kit_cpx16(cpu, 0x0034);                                              // $BF:D93D  CPX #$0034
    if (kit_branch(cpu, 0xBFD93B, !cpu->flag_c)) goto block_D936;        // $BF:D940  BCC $D936

    KIT_BLOCK(0xBFD942, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD942);                                                   // $BF:D942  RTL

block_D943:
    KIT_BLOCK(0xBFD943, kit_cycles(kW16, kW16, {0xBC, 0xC0, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD943, 0x1375))); // $BF:D943  LDY $1375,X
    kit_cpy16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $BF:D946  CPY #$0002
    if (kit_branch(cpu, 0xBFD943, cpu->flag_z)) goto block_D950;         // $BF:D949  BEQ $D950

    KIT_BLOCK(0xBFD94B, kit_cycles(kW16, kW16, {0xC0, 0xD0}));
    kit_cpy16<kFlagZ | kFlagC>(cpu, 0x0004);                             // $BF:D94B  CPY #$0004
    if (kit_branch(cpu, 0xBFD94B, !cpu->flag_z)) goto block_D93B;        // $BF:D94E  BNE $D93B

block_D950:
    KIT_BLOCK(0xBFD950, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x22}));
    kit_lda16(cpu, 0x000C);                                              // $BF:D950  LDA #$000C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:D953  STA $1029,X
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBFD956);                   // $BF:D956  JSL $80:9B9C

    KIT_BLOCK(0xBFD95A, kit_cycles(kW16, kW16, {0xA6, 0x88, 0x88, 0xBD, 0x99, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD95A, 0x82))); // $BF:D95A  LDX $82
    kit_dey16<kNoFlags>(cpu);                                            // $BF:D95C  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:D95D  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD95A, 0x1375))); // $BF:D95E  LDA $1375,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x1705), cpu->a);                       // $BF:D961  STA $1705,Y
    kit_lda16(cpu, 0x0000);                                              // $BF:D964  LDA #$0000
    KIT_JSL(lbl::CODE_BCB912, 0xBFD967);                                 // $BF:D967  JSL $BC:B912

    KIT_BLOCK(0xBFD96B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF488, 0xBFD96B);                                 // $BF:D96B  JSL $BD:F488

    KIT_BLOCK(0xBFD96F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD96F);                                                   // $BF:D96F  RTL
}
