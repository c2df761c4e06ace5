// Sound-effect loader: the command's high byte $05, falling into the shared
// tail.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:FB16  A9 00 05     LDA #$0500
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFB16_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFB16_M0X0", 0xBFFB16);

    KIT_BLOCK(0xBFFB16, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0500);              // $BF:FB16  LDA #$0500
    KIT_JMP(lbl::CODE_BFFB19, 0xBFFB16); // falls into $BF:FB19
}
