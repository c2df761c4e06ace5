// Blink-state exit from the B-held table: A = DP $80 AND $8000 (B newly
// pressed); with it set, jumps to CODE_BFBF60, else falls into CODE_BFBF5B.
// Either way CODE_BFBF60 runs, which does not read A.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:BF5B)
// fixes their length.
//
// extent: $BF:BF54-$BF5A, the routine's stated addresses
// free bytes: $BF:BF54 $80 direct page, not absolute $0080 (shortest)
//
// precision: reconstructed
//
//   $BF:BF54  A5 80        LDA $80
//   $BF:BF56  29 00 80     AND #$8000
//   $BF:BF59  D0 05        BNE $BF60
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBF54_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBF54_M0X0", 0xBFBF54);

    KIT_BLOCK(0xBFBF54, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBF54, 0x80))); // $BF:BF54  LDA $80
    kit_and16(cpu, 0x8000);                                              // $BF:BF56  AND #$8000
    if (kit_branch(cpu, 0xBFBF54, !cpu->flag_z)) KIT_JMP(lbl::CODE_BFBF60, 0xBFBF59); // $BF:BF59  BNE $BF60
    KIT_JMP(lbl::CODE_BFBF5B, 0xBFBF59);                                 // falls into $BF:BF5B
}
