// Replay counter: sound effect $66 (Sound_QueueSFX_Far), $13E9,X
// decremented; at 0 the long return, otherwise A = $01A3 and a long jump to
// Anim_Start.
//
// Bytes reconstructed from the routine's steps. The stated range fixes the
// length, which they fill exactly.
//
// extent: $BE:EAD9-$EAEC, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BE:EAD9  A9 66 00     LDA #$0066
//   $BE:EADC  22 09 FB BF  JSL $BF:FB09
//   $BE:EAE0  DE E9 13     DEC $13E9,X
//   $BE:EAE3  D0 01        BNE $EAE6
//   $BE:EAE5  6B           RTL
//   $BE:EAE6  A9 A3 01     LDA #$01A3
//   $BE:EAE9  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EAD9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EAD9_M0X0", 0xBEEAD9);

    KIT_BLOCK(0xBEEAD9, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0066);                                       // $BE:EAD9  LDA #$0066
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBEEADC);                   // $BE:EADC  JSL $BF:FB09

    KIT_BLOCK(0xBEEAE0, kit_cycles(kW16, kW16, {0xDE, 0xD0}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x13E9));                       // $BE:EAE0  DEC $13E9,X
    if (kit_branch(cpu, 0xBEEAE0, !cpu->flag_z)) goto block_EAE6; // $BE:EAE3  BNE $EAE6

    KIT_BLOCK(0xBEEAE5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEEAE5);                                            // $BE:EAE5  RTL

block_EAE6:
    KIT_BLOCK(0xBEEAE6, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x01A3);                                       // $BE:EAE6  LDA #$01A3
    KIT_JML(lbl::Anim_Start, 0xBEEAE9);                           // $BE:EAE9  JML $BE:80AF
}
