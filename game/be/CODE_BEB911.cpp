// Script callback: sound effect $10 (Sound_QueueSFX_Alt2_Far) only while the
// current sprite lies inside the window around the camera: a long call of
// CODE_BDF7D0; with the carry set (outside) the routine's long return,
// otherwise A = $10 and a long jump to the sound entry, whose long return
// ends the callback.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:B915-$B916 BCS over the sound to the last RTL for "outside: long return" (shortest)
//
// precision: reconstructed
//
//   $BE:B911  22 D0 F7 BD  JSL $BD:F7D0
//   $BE:B915  B0 07        BCS $B91E
//   $BE:B917  A9 10 00     LDA #$0010
//   $BE:B91A  5C 27 FB BF  JML $BF:FB27
//   $BE:B91E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEB911_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEB911_M0X0", 0xBEB911);

    KIT_BLOCK(0xBEB911, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF7D0, 0xBEB911);                         // $BE:B911  JSL $BD:F7D0

    KIT_BLOCK(0xBEB915, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBEB915, cpu->flag_c)) goto block_B91E; // $BE:B915  BCS $B91E

    KIT_BLOCK(0xBEB917, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0010);                                      // $BE:B917  LDA #$0010
    KIT_JML(lbl::Sound_QueueSFX_Alt2_Far, 0xBEB91A);             // $BE:B91A  JML $BF:FB27

block_B91E:
    KIT_BLOCK(0xBEB91E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEB91E);                                           // $BE:B91E  RTL
}
