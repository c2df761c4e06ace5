// Sine lookup: the PeriodicTable word ($BC:BCF0, 256 words) of the angle in
// the low byte of A; X = twice the angle byte, N and Z from the word, carry
// clear. The bytes are reconstructed from the routine's steps.
//
// free bytes: none
// stated at: $BC:BCD8 block
// stated at: $BC:BCE1 RTS
//
// precision: reconstructed
//
//   $BC:BCD8  29 FF 00     AND #$00FF  // cycles 19
//   $BC:BCDB  0A           ASL A
//   $BC:BCDC  AA           TAX
//   $BC:BCDD  BF F0 BC BC  LDA $BC:BCF0,X
//   $BC:BCE1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBCD8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBCD8_M0X0", 0xBCBCD8);

    KIT_BLOCK(0xBCBCD8, kit_cycles(kW16, kW16, {0x29, 0x0A, 0xAA, 0xBF, 0x60}));
    kit_and16<kNoFlags>(cpu, 0x00FF);                         // $BC:BCD8  AND #$00FF
    kit_asl_a16<kFlagC>(cpu);                                 // $BC:BCDB  ASL A
    kit_tax16<kNoFlags>(cpu);                                 // $BC:BCDC  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCBCF0))); // $BC:BCDD  LDA $BC:BCF0,X
    KIT_RTS(0xBCBCE1);                                        // $BC:BCE1  RTS
}
