// Sound-effect loader: the command's high byte $06, then the shared tail.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:FB34  A9 00 06     LDA #$0600
//   $BF:FB37  4C 19 FB     JMP $FB19
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFB34_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFB34_M0X0", 0xBFFB34);

    KIT_BLOCK(0xBFFB34, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x0600);              // $BF:FB34  LDA #$0600
    KIT_JMP(lbl::CODE_BFFB19, 0xBFFB37); // $BF:FB37  JMP $FB19
}
