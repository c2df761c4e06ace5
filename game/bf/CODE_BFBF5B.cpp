// Blink-state exit from the Y-held table: A = DP $80 AND $4000 (Y newly
// pressed), then falls into CODE_BFBF60, which does not read A.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:BF60)
// fixes their length.
//
// extent: $BF:BF5B-$BF5F, the routine's stated addresses
// free bytes: $BF:BF5B $80 direct page, not absolute $0080 (shortest)
//
// precision: reconstructed
//
//   $BF:BF5B  A5 80        LDA $80
//   $BF:BF5D  29 00 40     AND #$4000
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBF5B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBF5B_M0X0", 0xBFBF5B);

    KIT_BLOCK(0xBFBF5B, kit_cycles(kW16, kW16, {0xA5, 0x29}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBF5B, 0x80))); // $BF:BF5B  LDA $80
    kit_and16(cpu, 0x4000);                                              // $BF:BF5D  AND #$4000
    KIT_JMP(lbl::CODE_BFBF60, 0xBFBF5D);                                 // falls into $BF:BF60
}
