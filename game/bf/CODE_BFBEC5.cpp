// Clears bit 4 of the hero's flag word $1699,Y (Y = HeroIndex). Returns
// Y = the hero index, A = the new flag word.
//
// Bytes reconstructed from the routine's steps; the return at $BF:BED0
// fixes their length.
//
// free bytes: $BF:BEC5 $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:BED0 RTS
//
// precision: reconstructed
//
//   $BF:BEC5  A4 84        LDY $84
//   $BF:BEC7  B9 99 16     LDA $1699,Y
//   $BF:BECA  29 EF FF     AND #$FFEF
//   $BF:BECD  99 99 16     STA $1699,Y
//   $BF:BED0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBEC5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBEC5_M0X0", 0xBFBEC5);

    KIT_BLOCK(0xBFBEC5, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0x99, 0x60}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBEC5, 0x84))); // $BF:BEC5  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBEC5, 0x1699))); // $BF:BEC7  LDA $1699,Y
    kit_and16(cpu, 0xFFEF);                                              // $BF:BECA  AND #$FFEF
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:BECD  STA $1699,Y
    KIT_RTS(0xBFBED0);                                                   // $BF:BED0  RTS
}
