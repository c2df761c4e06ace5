// Walk-in hero entry with entry kind 1: the active hero's set-up CODE_8085B7
// with A = 1, then on into the shared tail CODE_80881E, the next label.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80881E exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $80:8818  A9 01 00     LDA #$0001
//   $80:881B  20 B7 85     JSR $85B7
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808818_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808818_M0X0", 0x808818);

    KIT_BLOCK(0x808818, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);              // $80:8818  LDA #$0001
    KIT_JSR(lbl::CODE_8085B7, 0x80881B); // $80:881B  JSR $85B7
    KIT_JMP(lbl::CODE_80881E, 0x80881B); // falls into $80:881E
}
