// Progress index of an entrance: X = the entrance number in A, A = its byte
// of ProgressIndexTable ($BC:BABA, read as a word, high byte dropped). The
// bytes are reconstructed from the routine's steps.
//
// free bytes: none
// stated at: $BC:BAB1 block
// stated at: $BC:BAB9 RTS
//
// precision: reconstructed
//
//   $BC:BAB1  AA           TAX  // cycles 17
//   $BC:BAB2  BF BA BA BC  LDA $BC:BABA,X
//   $BC:BAB6  29 FF 00     AND #$00FF
//   $BC:BAB9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBAB1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBAB1_M0X0", 0xBCBAB1);

    KIT_BLOCK(0xBCBAB1, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x29, 0x60}));
    kit_tax16<kNoFlags>(cpu);                                           // $BC:BAB1  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCBABA))); // $BC:BAB2  LDA $BC:BABA,X
    kit_and16(cpu, 0x00FF);                                             // $BC:BAB6  AND #$00FF
    KIT_RTS(0xBCBAB9);                                                  // $BC:BAB9  RTS
}
