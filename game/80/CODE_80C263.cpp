// Player-tracking camera, once per frame: nothing while bit 0 of
// SpritePassFlags ($1929) is set; otherwise the active hero's slot
// (Player_GetIndexOffset) into DP $82, the targets (CODE_80C43B with the carry
// Player_GetIndexOffset returned, CODE_80C458), their limits (CODE_80C246) and
// the approach and position update of both axes (CODE_80C27D).
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80C27D exactly.
// free bytes: $80:C266 AND #$0001 for "if bit 0 of $1929 is set" (mnemonic)
//
// precision: reconstructed
//
//   $80:C263  AD 29 19     LDA $1929
//   $80:C266  29 01 00     AND #$0001
//   $80:C269  D0 11        BNE $C27C
//   $80:C26B  20 A0 9B     JSR $9BA0
//   $80:C26E  84 82        STY $82
//   $80:C270  20 3B C4     JSR $C43B
//   $80:C273  20 58 C4     JSR $C458
//   $80:C276  20 46 C2     JSR $C246
//   $80:C279  20 7D C2     JSR $C27D
//   $80:C27C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C263_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C263_M0X0", 0x80C263);

    KIT_BLOCK(0x80C263, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1929))); // $80:C263  LDA $1929
    kit_and16(cpu, 0x0001);                                        // $80:C266  AND #$0001
    if (kit_branch(cpu, 0x80C263, !cpu->flag_z)) goto block_C27C;  // $80:C269  BNE $C27C

    KIT_BLOCK(0x80C26B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_GetIndexOffset, 0x80C26B);                 // $80:C26B  JSR $9BA0

    KIT_BLOCK(0x80C26E, kit_cycles(kW16, kW16, {0x84, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C26E, 0x82), cpu->y);          // $80:C26E  STY $82
    KIT_JSR(lbl::CODE_80C43B, 0x80C270);                           // $80:C270  JSR $C43B

    KIT_BLOCK(0x80C273, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C458, 0x80C273);                           // $80:C273  JSR $C458

    KIT_BLOCK(0x80C276, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C246, 0x80C276);                           // $80:C276  JSR $C246

    KIT_BLOCK(0x80C279, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C27D, 0x80C279);                           // $80:C279  JSR $C27D

block_C27C:
    KIT_BLOCK(0x80C27C, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80C27C);                                             // $80:C27C  RTS
}
