// Hero animation callback chosen by the mount: the hero plays $3F + mount
// type - 9: A = $3F, a long call of CODE_BE8092, then the routine's own long
// return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:BB5F  A9 3F 00     LDA #$003F
//   $BE:BB62  22 92 80 BE  JSL $BE:8092
//   $BE:BB66  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEBB5F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEBB5F_M0X0", 0xBEBB5F);

    KIT_BLOCK(0xBEBB5F, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x003F);              // $BE:BB5F  LDA #$003F
    KIT_JSL(lbl::CODE_BE8092, 0xBEBB62); // $BE:BB62  JSL $BE:8092

    KIT_BLOCK(0xBEBB66, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEBB66);                   // $BE:BB66  RTL
}
