// Exit state of the boss: the shared movement routine 100, the animation step, then the long jump
// to CODE_BDF421, which removes the boss once it is outside the off-screen window and makes the
// frame's long return.
//
// Bytes reconstructed from the routine's steps; they fill the routine's range up to the next
// label.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D9F0  A9 64 00     LDA #$0064
//   $B6:D9F3  22 75 F1 BF  JSL $BF:F175
//   $B6:D9F7  22 E1 80 BE  JSL $BE:80E1
//   $B6:D9FB  5C 21 F4 BD  JML $BD:F421
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D9F0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D9F0_M0X0", 0xB6D9F0);

    KIT_BLOCK(0xB6D9F0, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0064);                              // $B6:D9F0  LDA #$0064
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6D9F3); // $B6:D9F3  JSL $BF:F175

    KIT_BLOCK(0xB6D9F7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6D9F7);                // $B6:D9F7  JSL $BE:80E1

    KIT_BLOCK(0xB6D9FB, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xB6D9FB);                 // $B6:D9FB  JML $BD:F421
}
