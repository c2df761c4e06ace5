// Look-ahead tracking camera, once per frame: nothing while bit 0 of
// SpritePassFlags ($1929) is set; otherwise the active hero's slot
// (Player_GetIndexOffset) into DP $82, the look-ahead targets (CODE_80C4A4,
// CODE_80C4CA), their limits (CODE_80C246), the shift counts 3 and 4 into
// $1B1D/$1B1F, the smoothed vertical approach CODE_80A05E and the horizontal
// approach and position update CODE_80C29C.
//
// Bytes reconstructed from the routine's steps, the hold test with the form
// of CODE_80C263; they fill the space up to CODE_80C4A4 exactly.
// free bytes: $80:C47E AND #$0001 for "if bit 0 of $1929 is set" (mnemonic)
//
// precision: reconstructed
//
//   $80:C47B  AD 29 19     LDA $1929
//   $80:C47E  29 01 00     AND #$0001
//   $80:C481  D0 20        BNE $C4A3
//   $80:C483  20 A0 9B     JSR $9BA0
//   $80:C486  84 82        STY $82
//   $80:C488  20 A4 C4     JSR $C4A4
//   $80:C48B  20 CA C4     JSR $C4CA
//   $80:C48E  20 46 C2     JSR $C246
//   $80:C491  A9 03 00     LDA #$0003
//   $80:C494  8D 1D 1B     STA $1B1D
//   $80:C497  A9 04 00     LDA #$0004
//   $80:C49A  8D 1F 1B     STA $1B1F
//   $80:C49D  20 5E A0     JSR $A05E
//   $80:C4A0  20 9C C2     JSR $C29C
//   $80:C4A3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C47B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C47B_M0X0", 0x80C47B);

    KIT_BLOCK(0x80C47B, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1929))); // $80:C47B  LDA $1929
    kit_and16(cpu, 0x0001);                                        // $80:C47E  AND #$0001
    if (kit_branch(cpu, 0x80C47B, !cpu->flag_z)) goto block_C4A3;  // $80:C481  BNE $C4A3

    KIT_BLOCK(0x80C483, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_GetIndexOffset, 0x80C483);                 // $80:C483  JSR $9BA0

    KIT_BLOCK(0x80C486, kit_cycles(kW16, kW16, {0x84, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C486, 0x82), cpu->y);          // $80:C486  STY $82
    KIT_JSR(lbl::CODE_80C4A4, 0x80C488);                           // $80:C488  JSR $C4A4

    KIT_BLOCK(0x80C48B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C4CA, 0x80C48B);                           // $80:C48B  JSR $C4CA

    KIT_BLOCK(0x80C48E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C246, 0x80C48E);                           // $80:C48E  JSR $C246

    KIT_BLOCK(0x80C491, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                              // $80:C491  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1B1D), cpu->a);                   // $80:C494  STA $1B1D
    kit_lda16(cpu, 0x0004);                                        // $80:C497  LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x1B1F), cpu->a);                   // $80:C49A  STA $1B1F
    KIT_JSR(lbl::CODE_80A05E, 0x80C49D);                           // $80:C49D  JSR $A05E

    KIT_BLOCK(0x80C4A0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C29C, 0x80C4A0);                           // $80:C4A0  JSR $C29C

block_C4A3:
    KIT_BLOCK(0x80C4A3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80C4A3);                                             // $80:C4A3  RTS
}
