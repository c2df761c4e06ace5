// Script callback: animation $0176 on the current sprite by a long call of
// Anim_Start, then the long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:E1CF  A9 76 01     LDA #$0176
//   $BE:E1D2  22 AF 80 BE  JSL $BE:80AF
//   $BE:E1D6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE1CF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE1CF_M0X0", 0xBEE1CF);

    KIT_BLOCK(0xBEE1CF, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0176);             // $BE:E1CF  LDA #$0176
    KIT_JSL(lbl::Anim_Start, 0xBEE1D2); // $BE:E1D2  JSL $BE:80AF

    KIT_BLOCK(0xBEE1D6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEE1D6);                  // $BE:E1D6  RTL
}
