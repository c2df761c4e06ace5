// Starts animation $ED on the current sprite: a long call of Anim_Start,
// then the routine's own long return; also the tail of CODE_BECE2C.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:CE49  A9 ED 00     LDA #$00ED
//   $BE:CE4C  22 AF 80 BE  JSL $BE:80AF
//   $BE:CE50  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BECE49_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BECE49_M0X0", 0xBECE49);

    KIT_BLOCK(0xBECE49, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x00ED);             // $BE:CE49  LDA #$00ED
    KIT_JSL(lbl::Anim_Start, 0xBECE4C); // $BE:CE4C  JSL $BE:80AF

    KIT_BLOCK(0xBECE50, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBECE50);                  // $BE:CE50  RTL
}
