// Per-frame routine of the oil fire: one tick of its interval timer (a long
// call of CODE_B6C395); when an interval has just ended (carry set), A =
// $18D and a jump to Anim_Start, whose long return ends it; otherwise its
// own long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:CC47-$CC48 BCC to the last RTL for "carry clear: return" (shortest)
// free bytes: $BE:CC4C-$CC4F JML $BE:80AF for the jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:CC43  22 95 C3 B6  JSL $B6:C395
//   $BE:CC47  90 07        BCC $CC50
//   $BE:CC49  A9 8D 01     LDA #$018D
//   $BE:CC4C  5C AF 80 BE  JML $BE:80AF
//   $BE:CC50  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BECC43_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BECC43_M0X0", 0xBECC43);

    KIT_BLOCK(0xBECC43, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6C395, 0xBECC43);                          // $BE:CC43  JSL $B6:C395

    KIT_BLOCK(0xBECC47, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBECC47, !cpu->flag_c)) goto block_CC50; // $BE:CC47  BCC $CC50

    KIT_BLOCK(0xBECC49, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x018D);                                       // $BE:CC49  LDA #$018D
    KIT_JML(lbl::Anim_Start, 0xBECC4C);                           // $BE:CC4C  JML $BE:80AF

block_CC50:
    KIT_BLOCK(0xBECC50, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBECC50);                                            // $BE:CC50  RTL
}
