// Walk-in hero entry with entry kind 2: the active hero's set-up CODE_8085B7
// with A = 2, then a branch into the shared tail CODE_80881E.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_808818 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $80:8810  A9 02 00     LDA #$0002
//   $80:8813  20 B7 85     JSR $85B7
//   $80:8816  80 06        BRA $881E
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808810_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808810_M0X0", 0x808810);

    KIT_BLOCK(0x808810, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0002);              // $80:8810  LDA #$0002
    KIT_JSR(lbl::CODE_8085B7, 0x808813); // $80:8813  JSR $85B7

    KIT_BLOCK(0x808816, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_80881E, 0x808816); // $80:8816  BRA $881E
}
