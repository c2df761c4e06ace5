// Tyre contact test: the current sprite's box from its own animation frame
// against a box built at the active hero's position with the fixed hitbox
// record $BB:A534 (the hero's own frame plays no part), class mask $0080.
// Carry set only when the search stopped at the active hero, its slot then in
// OtherSpriteSlot; carry clear otherwise (OtherSpriteSlot 0, or 2 when the
// second hero is active and only the first one's box overlaps). Leaves A = the
// active hero's slot, Y = $A534 and X = the last slot examined.
//
// stated at: $BF:DC08 JSL Sprite_ComputeHitbox
// stated at: $BF:DC0C LDA
// stated at: $BF:DC0F LDY
// stated at: $BF:DC12 JSL CODE_BBA64A
// stated at: $BF:DC16 RTS
//
// precision: instruction
//
//   $BF:DC08  22 D5 A4 BB  JSL $BB:A4D5
//   $BF:DC0C  A9 80 00     LDA #$0080
//   $BF:DC0F  A0 34 A5     LDY #$A534
//   $BF:DC12  22 4A A6 BB  JSL $BB:A64A
//   $BF:DC16  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDC08_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDC08_M0X0", 0xBFDC08);

    KIT_BLOCK(0xBFDC08, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBFDC08); // $BF:DC08  JSL $BB:A4D5

    KIT_BLOCK(0xBFDC0C, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0080);             // $BF:DC0C  LDA #$0080
    kit_ldy16(cpu, 0xA534);                       // $BF:DC0F  LDY #$A534
    KIT_JSL(lbl::CODE_BBA64A, 0xBFDC12);          // $BF:DC12  JSL $BB:A64A

    KIT_BLOCK(0xBFDC16, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFDC16);                            // $BF:DC16  RTS
}
