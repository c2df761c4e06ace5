// Spiked wheel, state 0: moves by the shared state routine numbered by its
// $152D (Player_CallStateRoutine, which doubles it), steps the animation,
// strikes the active hero on contact (CODE_BFC6F2: the hero's event 1 and
// the contact effect; the carry is not looked at) and ends in the wide
// off-screen check CODE_BDF4EE, whose RTL ends the wheel's run.
//
// Bytes reconstructed from the routine's steps; its calls and its stated
// addresses fix the lengths. They end 30 bytes before the next label
// ($BF:DA12), which stay unlisted.
// free bytes: none
//
// precision: reconstructed
//
//   $BF:D9E1  A6 82        LDX $82
//   $BF:D9E3  BD 2D 15     LDA $152D,X
//   $BF:D9E6  20 79 F1     JSR $F179
//   $BF:D9E9  22 E1 80 BE  JSL $BE:80E1
//   $BF:D9ED  20 F2 C6     JSR $C6F2
//   $BF:D9F0  5C EE F4 BD  JML $BD:F4EE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD9E1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD9E1_M0X0", 0xBFD9E1);

    KIT_BLOCK(0xBFD9E1, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD9E1, 0x82))); // $BF:D9E1  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD9E1, 0x152D)));  // $BF:D9E3  LDA $152D,X
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFD9E6);                     // $BF:D9E6  JSR $F179

    KIT_BLOCK(0xBFD9E9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFD9E9);                                // $BF:D9E9  JSL $BE:80E1

    KIT_BLOCK(0xBFD9ED, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC6F2, 0xBFD9ED);                                 // $BF:D9ED  JSR $C6F2

    KIT_BLOCK(0xBFD9F0, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, 0xBFD9F0);                                 // $BF:D9F0  JML $BD:F4EE
}
