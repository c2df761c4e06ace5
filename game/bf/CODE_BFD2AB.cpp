// Near entry of the keg's hit test with hitbox record 13: LDA #$000D and a
// branch into CODE_BFD2B3, whose RTS returns to this entry's caller.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D2AB-$D2AF, up to the next label CODE_BFD2B0
// free bytes: none
//
// precision: reconstructed
//
//   $BF:D2AB  A9 0D 00     LDA #$000D
//   $BF:D2AE  80 03        BRA $D2B3
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD2AB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD2AB_M0X0", 0xBFD2AB);

    KIT_BLOCK(0xBFD2AB, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x000D);              // $BF:D2AB  LDA #$000D
    KIT_JMP(lbl::CODE_BFD2B3, 0xBFD2AE); // $BF:D2AE  BRA $D2B3
}
