// Sprite type $21, state 0: moves by its shared movement routine ($152D
// through Player_CallStateRoutine), sets the animation rate to the size of
// its vertical speed, at least $00A0 (sign of the difference), steps the
// animation, makes itself solid to the active hero (CODE_BFDDEE) and ends in
// the wide off-screen check.
// extent: $BF:DDC6-$DDED, the routine's stated addresses
// stated at: $BF:DDC6 LDA
// stated at: $BF:DDC9 JSR Player_CallStateRoutine
// stated at: $BF:DDCC LDX
// stated at: $BF:DDD3 EOR
// stated at: $BF:DDD7 CMP
// stated at: $BF:DDDC LDA
// stated at: $BF:DDDF STA
// stated at: $BF:DDE2 JSL Anim_Advance
// stated at: $BF:DDE6 JSR CODE_BFDDEE
// stated at: $BF:DDE9 JSL CODE_BDF4EE
// stated at: $BF:DDED RTL
//
// precision: instruction
//
//   $BF:DDC6  B9 2D 15     LDA $152D,Y
//   $BF:DDC9  20 79 F1     JSR $F179
//   $BF:DDCC  A6 82        LDX $82
//   $BF:DDCE  BD F1 0E     LDA $0EF1,X
//   $BF:DDD1  10 04        BPL $DDD7
//   $BF:DDD3  49 FF FF     EOR #$FFFF
//   $BF:DDD6  1A           INC A
//   $BF:DDD7  C9 A0 00     CMP #$00A0
//   $BF:DDDA  10 03        BPL $DDDF
//   $BF:DDDC  A9 A0 00     LDA #$00A0
//   $BF:DDDF  9D 39 11     STA $1139,X
//   $BF:DDE2  22 E1 80 BE  JSL $BE:80E1
//   $BF:DDE6  20 EE DD     JSR $DDEE
//   $BF:DDE9  22 EE F4 BD  JSL $BD:F4EE
//   $BF:DDED  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDDC6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDDC6_M0X0", 0xBFDDC6);

    KIT_BLOCK(0xBFDDC6, kit_cycles(kW16, kW16, {0xB9, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDDC6, 0x152D)));  // $BF:DDC6  LDA $152D,Y
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFDDC9);                     // $BF:DDC9  JSR $F179

    KIT_BLOCK(0xBFDDCC, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDDCC, 0x82))); // $BF:DDCC  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDDCC, 0x0EF1))); // $BF:DDCE  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFDDCC, !cpu->flag_n)) goto block_DDD7;        // $BF:DDD1  BPL $DDD7

    KIT_BLOCK(0xBFDDD3, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:DDD3  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:DDD6  INC A

block_DDD7:
    KIT_BLOCK(0xBFDDD7, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x00A0);                                              // $BF:DDD7  CMP #$00A0
    if (kit_branch(cpu, 0xBFDDD7, !cpu->flag_n)) goto block_DDDF;        // $BF:DDDA  BPL $DDDF

    KIT_BLOCK(0xBFDDDC, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x00A0);                                              // $BF:DDDC  LDA #$00A0

block_DDDF:
    KIT_BLOCK(0xBFDDDF, kit_cycles(kW16, kW16, {0x9D, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:DDDF  STA $1139,X
    KIT_JSL(lbl::Anim_Advance, 0xBFDDE2);                                // $BF:DDE2  JSL $BE:80E1

    KIT_BLOCK(0xBFDDE6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDDEE, 0xBFDDE6);                                 // $BF:DDE6  JSR $DDEE

    KIT_BLOCK(0xBFDDE9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xBFDDE9);                                 // $BF:DDE9  JSL $BD:F4EE

    KIT_BLOCK(0xBFDDED, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDDED);                                                   // $BF:DDED  RTL
}
