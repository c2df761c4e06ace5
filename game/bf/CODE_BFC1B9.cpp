// B-released action of the hero input step: clears bits 0 and 1 of the
// hero's flag word $1699 (X = HeroIndex, DP $84), so the hero gravity step
// goes back to the default gravity. Returns X = the hero index, A = the
// new flag word.
//
// Bytes reconstructed from the routine's steps; the first action table
// at $BF:C1C5 fixes their length.
//
// extent: $BF:C1B9-$C1C4, the routine's stated addresses
// free bytes: $BF:C1B9 $84 direct page, not absolute $0084 (shortest)
//
// precision: reconstructed
//
//   $BF:C1B9  A6 84        LDX $84
//   $BF:C1BB  BD 99 16     LDA $1699,X
//   $BF:C1BE  29 FC FF     AND #$FFFC
//   $BF:C1C1  9D 99 16     STA $1699,X
//   $BF:C1C4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC1B9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC1B9_M0X0", 0xBFC1B9);

    KIT_BLOCK(0xBFC1B9, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC1B9, 0x84))); // $BF:C1B9  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC1B9, 0x1699))); // $BF:C1BB  LDA $1699,X
    kit_and16(cpu, 0xFFFC);                                              // $BF:C1BE  AND #$FFFC
    kit_wr16(cpu, kit_abs_x(cpu, 0x1699), cpu->a);                       // $BF:C1C1  STA $1699,X
    KIT_RTS(0xBFC1C4);                                                   // $BF:C1C4  RTS
}
