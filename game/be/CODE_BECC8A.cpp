// Per-frame routine of the oil fire: one tick of its interval timer (a long
// call of CODE_B6C395); when an interval has just ended (carry set), A =
// $18C and a jump to Anim_Start, whose long return ends it; otherwise its
// own long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:CC8E-$CC8F BCC to the last RTL for "carry clear: return" (shortest)
// free bytes: $BE:CC93-$CC96 JML $BE:80AF for the jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:CC8A  22 95 C3 B6  JSL $B6:C395
//   $BE:CC8E  90 07        BCC $CC97
//   $BE:CC90  A9 8C 01     LDA #$018C
//   $BE:CC93  5C AF 80 BE  JML $BE:80AF
//   $BE:CC97  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BECC8A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BECC8A_M0X0", 0xBECC8A);

    KIT_BLOCK(0xBECC8A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6C395, 0xBECC8A);                          // $BE:CC8A  JSL $B6:C395

    KIT_BLOCK(0xBECC8E, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBECC8E, !cpu->flag_c)) goto block_CC97; // $BE:CC8E  BCC $CC97

    KIT_BLOCK(0xBECC90, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x018C);                                       // $BE:CC90  LDA #$018C
    KIT_JML(lbl::Anim_Start, 0xBECC93);                           // $BE:CC93  JML $BE:80AF

block_CC97:
    KIT_BLOCK(0xBECC97, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBECC97);                                            // $BE:CC97  RTL
}
