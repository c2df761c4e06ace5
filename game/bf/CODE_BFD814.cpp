// Touch test of the banana bunches: hitbox record 8 against the active
// hero with mask $0041 (the fixed record, so a bunch in a hidden blink
// phase can be touched). RTS with carry set when touched.
//
// free bytes: none
// stated at: $BF:D814 block
// stated at: $BF:D817 JSL CODE_BBA4C8
// stated at: $BF:D81B block
// stated at: $BF:D81E JSL CODE_BBA574
// stated at: $BF:D822 block
// stated at: $BF:D822 RTS
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks, call sites
// ($D817, $D81E) and return ($D822) fix every instruction length.
//
//   $BF:D814  A9 08 00     LDA #$0008
//   $BF:D817  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:D81B  A9 41 00     LDA #$0041
//   $BF:D81E  22 74 A5 BB  JSL $BB:A574
//   $BF:D822  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD814_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD814_M0X0", 0xBFD814);

    KIT_BLOCK(0xBFD814, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0008);              // $BF:D814  LDA #$0008
    KIT_JSL(lbl::CODE_BBA4C8, 0xBFD817); // $BF:D817  JSL $BB:A4C8

    KIT_BLOCK(0xBFD81B, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0041);              // $BF:D81B  LDA #$0041
    KIT_JSL(lbl::CODE_BBA574, 0xBFD81E); // $BF:D81E  JSL $BB:A574

    KIT_BLOCK(0xBFD822, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFD822);                   // $BF:D822  RTS
}
