// Hero-switch animation chain, animation choice: with ActiveHeroSelector 1
// the first hero (DP $82 = 2) gets animation $4F and the second $50; with
// any other selector the first gets $50 and the second $4F. Starts it by
// JSL Player_SetAnimation and returns. Since the switch has already made
// the selector name the newly active hero, that hero plays $4F.
//
// Bytes reconstructed from the routine's steps; its calls, its stated
// extent and its stated addresses fix the lengths.
// extent: $BF:C075-$C0AA, the routine's stated addresses
// gap: $BF:C0AB-$C0CF after the stated end, before the next label CODE_BFC0D0: not this routine's; the description gives none of these bytes
// free bytes: $BF:C075-$C0AA each of the four cases ends in its own LDA, JSL and RTS at the stated call sites (stated)
// stated at: $BF:C087 JSL Player_SetAnimation
// stated at: $BF:C08F JSL Player_SetAnimation
//
// precision: reconstructed
//
//   $BF:C075  AD 6F 05     LDA $056F
//   $BF:C078  C9 01 00     CMP #$0001
//   $BF:C07B  D0 17        BNE $C094
//   $BF:C07D  A5 82        LDA $82
//   $BF:C07F  C9 02 00     CMP #$0002
//   $BF:C082  D0 08        BNE $C08C
//   $BF:C084  A9 4F 00     LDA #$004F
//   $BF:C087  22 A4 80 BE  JSL $BE:80A4
//   $BF:C08B  60           RTS
//   $BF:C08C  A9 50 00     LDA #$0050
//   $BF:C08F  22 A4 80 BE  JSL $BE:80A4
//   $BF:C093  60           RTS
//   $BF:C094  A5 82        LDA $82
//   $BF:C096  C9 02 00     CMP #$0002
//   $BF:C099  D0 08        BNE $C0A3
//   $BF:C09B  A9 50 00     LDA #$0050
//   $BF:C09E  22 A4 80 BE  JSL $BE:80A4
//   $BF:C0A2  60           RTS
//   $BF:C0A3  A9 4F 00     LDA #$004F
//   $BF:C0A6  22 A4 80 BE  JSL $BE:80A4
//   $BF:C0AA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC075_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC075_M0X0", 0xBFC075);

    KIT_BLOCK(0xBFC075, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));       // $BF:C075  LDA $056F
    kit_cmp16<kFlagZ>(cpu, 0x0001);                                      // $BF:C078  CMP #$0001
    if (kit_branch(cpu, 0xBFC075, !cpu->flag_z)) goto block_C094;        // $BF:C07B  BNE $C094

    KIT_BLOCK(0xBFC07D, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC07D, 0x82))); // $BF:C07D  LDA $82
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $BF:C07F  CMP #$0002
    if (kit_branch(cpu, 0xBFC07D, !cpu->flag_z)) goto block_C08C;        // $BF:C082  BNE $C08C

    KIT_BLOCK(0xBFC084, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x004F);                                              // $BF:C084  LDA #$004F
    KIT_JSL(lbl::Player_SetAnimation, 0xBFC087);                         // $BF:C087  JSL $BE:80A4

    KIT_BLOCK(0xBFC08B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC08B);                                                   // $BF:C08B  RTS

block_C08C:
    KIT_BLOCK(0xBFC08C, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0050);                                              // $BF:C08C  LDA #$0050
    KIT_JSL(lbl::Player_SetAnimation, 0xBFC08F);                         // $BF:C08F  JSL $BE:80A4

    KIT_BLOCK(0xBFC093, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC093);                                                   // $BF:C093  RTS

block_C094:
    KIT_BLOCK(0xBFC094, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC094, 0x82))); // $BF:C094  LDA $82
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $BF:C096  CMP #$0002
    if (kit_branch(cpu, 0xBFC094, !cpu->flag_z)) goto block_C0A3;        // $BF:C099  BNE $C0A3

    KIT_BLOCK(0xBFC09B, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0050);                                              // $BF:C09B  LDA #$0050
    KIT_JSL(lbl::Player_SetAnimation, 0xBFC09E);                         // $BF:C09E  JSL $BE:80A4

    KIT_BLOCK(0xBFC0A2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC0A2);                                                   // $BF:C0A2  RTS

block_C0A3:
    KIT_BLOCK(0xBFC0A3, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x004F);                                              // $BF:C0A3  LDA #$004F
    KIT_JSL(lbl::Player_SetAnimation, 0xBFC0A6);                         // $BF:C0A6  JSL $BE:80A4

    KIT_BLOCK(0xBFC0AA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC0AA);                                                   // $BF:C0AA  RTS
}
