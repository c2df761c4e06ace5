// Level map pointers of layout 1, then register preset list 2 (CODE_B9A4DC's
// RTS returns to the caller).
//
// Bytes reconstructed from the routine's steps and call sites.
//
// free bytes: none
// stated at: $B9:9986 LDA
// stated at: $B9:9989 JSL Level_SetTilemapPointers
// stated at: $B9:998D block
// stated at: $B9:998D LDA
// stated at: $B9:9990 JMP CODE_B9A4DC
//
// precision: reconstructed
//
//   $B9:9986  A9 01 00     LDA #$0001
//   $B9:9989  22 66 8C 81  JSL $81:8C66
//   $B9:998D  A9 02 00     LDA #$0002
//   $B9:9990  4C DC A4     JMP $A4DC
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B99986_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B99986_M0X0", 0xB99986);

    KIT_BLOCK(0xB99986, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                           // $B9:9986  LDA #$0001
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB99989); // $B9:9989  JSL $81:8C66

    KIT_BLOCK(0xB9998D, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x0002);                           // $B9:998D  LDA #$0002
    KIT_JMP(lbl::CODE_B9A4DC, 0xB99990);              // $B9:9990  JMP $A4DC
}
