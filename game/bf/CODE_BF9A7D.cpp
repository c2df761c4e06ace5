// Follower state on the follow path: marks the frame in bit 15 of the
// hero's $1271, puts the hero on the path's read entry, carries out a
// pending turn, advances its animation and clears bits 0 and 1 of the
// follow flag word $1917. Entered by the hero state dispatcher's tail jump
// with Y = CurrentSpriteSlot; its RTL returns into the sprite pass.
//
// free bytes: none
// stated at: $BF:9A86 JSR CODE_BFC501
// stated at: $BF:9A89 JSR CODE_BF8CB0
// stated at: $BF:9A8C JSL Anim_Advance
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($9A86,
// $9A89, $9A8C), resume point $9A90 and the next routine at $9A9A fix
// every instruction length.
//
//   $BF:9A7D  B9 71 12     LDA $1271,Y
//   $BF:9A80  09 00 80     ORA #$8000
//   $BF:9A83  99 71 12     STA $1271,Y
//   $BF:9A86  20 01 C5     JSR $C501
//   $BF:9A89  20 B0 8C     JSR $8CB0
//   $BF:9A8C  22 E1 80 BE  JSL $BE:80E1
//   $BF:9A90  AD 17 19     LDA $1917
//   $BF:9A93  29 FC FF     AND #$FFFC
//   $BF:9A96  8D 17 19     STA $1917
//   $BF:9A99  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9A7D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9A7D_M0X0", 0xBF9A7D);

    KIT_BLOCK(0xBF9A7D, kit_cycles(kW16, kW16, {0xB9, 0x09, 0x99, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9A7D, 0x1271))); // $BF:9A7D  LDA $1271,Y
    kit_ora16(cpu, 0x8000);                                              // $BF:9A80  ORA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1271), cpu->a);                       // $BF:9A83  STA $1271,Y
    KIT_JSR(lbl::CODE_BFC501, 0xBF9A86);                                 // $BF:9A86  JSR $C501

    KIT_BLOCK(0xBF9A89, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8CB0, 0xBF9A89);                                 // $BF:9A89  JSR $8CB0

    KIT_BLOCK(0xBF9A8C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF9A8C);                                // $BF:9A8C  JSL $BE:80E1

    KIT_BLOCK(0xBF9A90, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:9A90  LDA $1917
    kit_and16(cpu, 0xFFFC);                                              // $BF:9A93  AND #$FFFC
    kit_wr16(cpu, kit_abs(cpu, 0x1917), cpu->a);                         // $BF:9A96  STA $1917
    KIT_RTL(0xBF9A99);                                                   // $BF:9A99  RTL
}
