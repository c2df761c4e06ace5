// Script callback, sound while in view: the window test CODE_BDF7D0; with
// the carry clear, sound effect $59 through Sound_QueueSFX_Far (long call);
// long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:DCE8-$DCE9 BCS to the last RTL for "carry set: return" (shortest)
//
// precision: reconstructed
//
//   $BE:DCE4  22 D0 F7 BD  JSL $BD:F7D0
//   $BE:DCE8  B0 07        BCS $DCF1
//   $BE:DCEA  A9 59 00     LDA #$0059
//   $BE:DCED  22 09 FB BF  JSL $BF:FB09
//   $BE:DCF1  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEDCE4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEDCE4_M0X0", 0xBEDCE4);

    KIT_BLOCK(0xBEDCE4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF7D0, 0xBEDCE4);                         // $BE:DCE4  JSL $BD:F7D0

    KIT_BLOCK(0xBEDCE8, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBEDCE8, cpu->flag_c)) goto block_DCF1; // $BE:DCE8  BCS $DCF1

    KIT_BLOCK(0xBEDCEA, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0059);                                      // $BE:DCEA  LDA #$0059
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBEDCED);                  // $BE:DCED  JSL $BF:FB09

block_DCF1:
    KIT_BLOCK(0xBEDCF1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEDCF1);                                           // $BE:DCF1  RTL
}
