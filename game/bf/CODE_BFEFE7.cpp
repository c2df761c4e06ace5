// Defeated state of the walking enemy with knock-back: generic movement
// routine 100, one animation tick, the view-window despawn check
// CODE_BDF421, RTL.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:EFE7-$EFF5, up to the next label CODE_BFEFF6
// free bytes: none
//
// precision: reconstructed
//
//   $BF:EFE7  A9 64 00     LDA #$0064
//   $BF:EFEA  20 79 F1     JSR $F179
//   $BF:EFED  22 E1 80 BE  JSL $BE:80E1
//   $BF:EFF1  22 21 F4 BD  JSL $BD:F421
//   $BF:EFF5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEFE7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEFE7_M0X0", 0xBFEFE7);

    KIT_BLOCK(0xBFEFE7, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0064);                          // $BF:EFE7  LDA #$0064
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFEFEA); // $BF:EFEA  JSR $F179

    KIT_BLOCK(0xBFEFED, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFEFED);            // $BF:EFED  JSL $BE:80E1

    KIT_BLOCK(0xBFEFF1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF421, 0xBFEFF1);             // $BF:EFF1  JSL $BD:F421

    KIT_BLOCK(0xBFEFF5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFEFF5);                               // $BF:EFF5  RTL
}
