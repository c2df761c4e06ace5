// Near entry of the keg's hit test with hitbox record 3: LDA #$0003, then
// runs on into CODE_BFD2B3, whose RTS returns to this entry's caller.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D2B0-$D2B2, up to the next label CODE_BFD2B3
// free bytes: none
//
// precision: reconstructed
//
//   $BF:D2B0  A9 03 00     LDA #$0003
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD2B0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD2B0_M0X0", 0xBFD2B0);

    KIT_BLOCK(0xBFD2B0, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0003);              // $BF:D2B0  LDA #$0003
    KIT_JMP(lbl::CODE_BFD2B3, 0xBFD2B0); // falls into $BF:D2B3
}
