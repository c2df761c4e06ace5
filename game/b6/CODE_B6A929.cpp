// Fish in the house picture (type $3F), the whole behaviour: the shared movement routine numbered
// by $152D of the slot runs through Player_CallStateRoutine_Far, the animation advances, and the
// window test CODE_BDF445 releases the sprite once it is outside the view. No result of the
// callees is looked at.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A93B) fixes their length.
// free bytes: $B6:A929-$A92A LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:A929  A6 82        LDX $82
//   $B6:A92B  BD 2D 15     LDA $152D,X
//   $B6:A92E  22 75 F1 BF  JSL $BF:F175
//   $B6:A932  22 E1 80 BE  JSL $BE:80E1
//   $B6:A936  22 45 F4 BD  JSL $BD:F445
//   $B6:A93A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A929_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A929_M0X0", 0xB6A929);

    KIT_BLOCK(0xB6A929, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A929, 0x82))); // $B6:A929  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A929, 0x152D)));  // $B6:A92B  LDA $152D,X
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6A92E);                 // $B6:A92E  JSL $BF:F175

    KIT_BLOCK(0xB6A932, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6A932);                                // $B6:A932  JSL $BE:80E1

    KIT_BLOCK(0xB6A936, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF445, 0xB6A936);                                 // $B6:A936  JSL $BD:F445

    KIT_BLOCK(0xB6A93A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6A93A);                                                   // $B6:A93A  RTL
}
