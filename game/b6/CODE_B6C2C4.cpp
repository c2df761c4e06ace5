// The oil drum knocked over: the generic state routine $64, one animation tick and the narrow off-
// screen check CODE_BDF421 (which may free it); RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C2D4) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:C2C4  A9 64 00     LDA #$0064
//   $B6:C2C7  22 75 F1 BF  JSL $BF:F175
//   $B6:C2CB  22 E1 80 BE  JSL $BE:80E1
//   $B6:C2CF  22 21 F4 BD  JSL $BD:F421
//   $B6:C2D3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C2C4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C2C4_M0X0", 0xB6C2C4);

    KIT_BLOCK(0xB6C2C4, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0064);                              // $B6:C2C4  LDA #$0064
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6C2C7); // $B6:C2C7  JSL $BF:F175

    KIT_BLOCK(0xB6C2CB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6C2CB);                // $B6:C2CB  JSL $BE:80E1

    KIT_BLOCK(0xB6C2CF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF421, 0xB6C2CF);                 // $B6:C2CF  JSL $BD:F421

    KIT_BLOCK(0xB6C2D3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C2D3);                                   // $B6:C2D3  RTL
}
