// Animation-script routine: the sprite's state word becomes $0017 and hero
// animation $48 starts.
//
// Bytes reconstructed from the routine's steps; the known block and return
// addresses and cycle counts fix the instructions.
//
// extent: $BE:90BD-$90CA, the routine's stated addresses
// free bytes: none
// stated at: $BE:90BD LDA
// stated at: $BE:90C6 JSL Player_SetAnimation
// stated at: $BE:90CA RTL
//
// precision: reconstructed
//
//   $BE:90BD  A9 17 00     LDA #$0017  // cycles 20
//   $BE:90C0  9D 29 10     STA $1029,X
//   $BE:90C3  A9 48 00     LDA #$0048
//   $BE:90C6  22 A4 80 BE  JSL $BE:80A4
//   $BE:90CA  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE90BD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE90BD_M0X0", 0xBE90BD);

    KIT_BLOCK(0xBE90BD, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0017);              // $BE:90BD  LDA #$0017
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $BE:90C0  STA $1029,X
    kit_lda16(cpu, 0x0048);                        // $BE:90C3  LDA #$0048
    KIT_JSL(lbl::Player_SetAnimation, 0xBE90C6);   // $BE:90C6  JSL $BE:80A4

    KIT_BLOCK(0xBE90CA, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE90CA);                             // $BE:90CA  RTL
}
