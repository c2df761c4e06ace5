// Step-script boss, camera lock: sub-state 2 (Y = the boss's slot on entry), the horizontal camera
// range fixed at the camera x (CODE_B6FC74), and the long jump to Anim_Advance.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6EB31 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:EB23  A9 02 00     LDA #$0002
//   $B6:EB26  99 2D 15     STA $152D,Y
//   $B6:EB29  22 74 FC B6  JSL $B6:FC74
//   $B6:EB2D  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6EB23_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6EB23_M0X0", 0xB6EB23);

    KIT_BLOCK(0xB6EB23, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x22}));
    kit_lda16(cpu, 0x0002);                        // $B6:EB23  LDA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, 0x152D), cpu->a); // $B6:EB26  STA $152D,Y
    KIT_JSL(lbl::CODE_B6FC74, 0xB6EB29);           // $B6:EB29  JSL $B6:FC74

    KIT_BLOCK(0xB6EB2D, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6EB2D);          // $B6:EB2D  JML $BE:80E1
}
