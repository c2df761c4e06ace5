// The default gravity amount $FF90 for the second hero's slot, then the
// add-and-clamp of CODE_BFAF56.
//
// Bytes reconstructed from the routine's steps; the block address fixes the
// instructions.
//
// free bytes: $BF:AF4C BRA, not JMP (shortest)
// stated at: $BF:AF49 block
//
// precision: reconstructed
//
//   $BF:AF49  A9 90 FF     LDA #$FF90
//   $BF:AF4C  80 08        BRA $AF56
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAF49_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAF49_M0X0", 0xBFAF49);

    KIT_BLOCK(0xBFAF49, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0xFF90);              // $BF:AF49  LDA #$FF90
    KIT_JMP(lbl::CODE_BFAF56, 0xBFAF4C); // $BF:AF4C  BRA $AF56
}
