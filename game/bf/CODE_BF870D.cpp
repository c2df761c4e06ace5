// Hero hitbox entry of the hero's motion steps (CODE_BF858B, CODE_BF8670):
// a far call of Sprite_ComputeHitbox builds the box of the sprite in
// CurrentSpriteSlot (the hero) into HitboxScratch $A6-$AC with the slot in
// $B6, then the code runs on, without a call, into CODE_BF8711, which keeps
// the level-relative copy in $00C5-$00CB and returns by RTS to the caller.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:870D-$8710, up to the next label CODE_BF8711
// free bytes: none
//
// precision: reconstructed
//
//   $BF:870D  22 D5 A4 BB  JSL $BB:A4D5
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF870D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF870D_M0X0", 0xBF870D);

    KIT_BLOCK(0xBF870D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBF870D); // $BF:870D  JSL $BB:A4D5
    KIT_JMP(lbl::CODE_BF8711, 0xBF870D);          // falls into $BF:8711
}
