// Hero animation callback: clears the vertical speed $0EF1,X, then the
// vertical target speed $0F8D,X, and long-jumps to Player_SetAnimation with
// $60, so the new animation's first step sees both at 0.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:BA14  9E F1 0E     STZ $0EF1,X
//   $BE:BA17  9E 8D 0F     STZ $0F8D,X
//   $BE:BA1A  A9 60 00     LDA #$0060
//   $BE:BA1D  5C A4 80 BE  JML $BE:80A4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEBA14_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEBA14_M0X0", 0xBEBA14);

    KIT_BLOCK(0xBEBA14, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA9, 0x5C}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);    // $BE:BA14  STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);    // $BE:BA17  STZ $0F8D,X
    kit_lda16(cpu, 0x0060);                      // $BE:BA1A  LDA #$0060
    KIT_JML(lbl::Player_SetAnimation, 0xBEBA1D); // $BE:BA1D  JML $BE:80A4
}
