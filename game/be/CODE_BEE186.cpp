// Script callback: animation $0178 on the current sprite by a long call of
// Anim_Start, then the long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:E186  A9 78 01     LDA #$0178
//   $BE:E189  22 AF 80 BE  JSL $BE:80AF
//   $BE:E18D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE186_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE186_M0X0", 0xBEE186);

    KIT_BLOCK(0xBEE186, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0178);             // $BE:E186  LDA #$0178
    KIT_JSL(lbl::Anim_Start, 0xBEE189); // $BE:E189  JSL $BE:80AF

    KIT_BLOCK(0xBEE18D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEE18D);                  // $BE:E18D  RTL
}
