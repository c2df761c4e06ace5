// Script callback: sound effect $06 (Sound_QueueSFX_Far) only while the
// current sprite lies inside the window around the camera: a long call of
// CODE_BDF7D0; with the carry set (outside) the routine's long return,
// otherwise A = $06 and a long jump to the sound entry, whose long return
// ends the callback.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:CFC9-$CFCA BCS over the sound to the last RTL for "outside: long return" (shortest)
//
// precision: reconstructed
//
//   $BE:CFC5  22 D0 F7 BD  JSL $BD:F7D0
//   $BE:CFC9  B0 07        BCS $CFD2
//   $BE:CFCB  A9 06 00     LDA #$0006
//   $BE:CFCE  5C 09 FB BF  JML $BF:FB09
//   $BE:CFD2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BECFC5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BECFC5_M0X0", 0xBECFC5);

    KIT_BLOCK(0xBECFC5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF7D0, 0xBECFC5);                         // $BE:CFC5  JSL $BD:F7D0

    KIT_BLOCK(0xBECFC9, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBECFC9, cpu->flag_c)) goto block_CFD2; // $BE:CFC9  BCS $CFD2

    KIT_BLOCK(0xBECFCB, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0006);                                      // $BE:CFCB  LDA #$0006
    KIT_JML(lbl::Sound_QueueSFX_Far, 0xBECFCE);                  // $BE:CFCE  JML $BF:FB09

block_CFD2:
    KIT_BLOCK(0xBECFD2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBECFD2);                                           // $BE:CFD2  RTL
}
