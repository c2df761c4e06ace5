// Millstone Toothrat, generic state: the shared state routine numbered by $152D,Y moves it
// (Player_CallStateRoutine_Far), the animation advances, then a branch to the frame end
// CODE_B6F49D.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F4E0) fixes their length.
// free bytes: $B6:F4DE-$F4DF BRA $F49D over JMP (shortest)
//
// precision: reconstructed
//
//   $B6:F4D3  B9 2D 15     LDA $152D,Y
//   $B6:F4D6  22 75 F1 BF  JSL $BF:F175
//   $B6:F4DA  22 E1 80 BE  JSL $BE:80E1
//   $B6:F4DE  80 BD        BRA $F49D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F4D3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F4D3_M0X0", 0xB6F4D3);

    KIT_BLOCK(0xB6F4D3, kit_cycles(kW16, kW16, {0xB9, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F4D3, 0x152D))); // $B6:F4D3  LDA $152D,Y
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6F4D6);                // $B6:F4D6  JSL $BF:F175

    KIT_BLOCK(0xB6F4DA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6F4DA);                               // $B6:F4DA  JSL $BE:80E1

    KIT_BLOCK(0xB6F4DE, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_B6F49D, 0xB6F4DE);                                // $B6:F4DE  BRA $F49D
}
