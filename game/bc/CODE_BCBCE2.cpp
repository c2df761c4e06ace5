// Wave table lookup a quarter period ahead of the phase in A: the word of the
// 256-entry table at $BC:BCF0 at index (A + $40) AND $FF, with X = the index
// times 2 and carry clear on return (the cosine of the phase when the table
// holds a sine). Entered by JSR from its long entry CODE_BCBCD4.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// extent: $BC:BCE2-$BCEF, the routine's stated addresses
// stated at: $BC:BCEF RTS
//
// precision: reconstructed
//
//   $BC:BCE2  18           CLC
//   $BC:BCE3  69 40 00     ADC #$0040
//   $BC:BCE6  29 FF 00     AND #$00FF
//   $BC:BCE9  0A           ASL A
//   $BC:BCEA  AA           TAX
//   $BC:BCEB  BF F0 BC BC  LDA $BC:BCF0,X
//   $BC:BCEF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBCE2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBCE2_M0X0", 0xBCBCE2);

    KIT_BLOCK(0xBCBCE2, kit_cycles(kW16, kW16, {0x18, 0x69, 0x29, 0x0A, 0xAA, 0xBF, 0x60}));
    kit_clc(cpu);                                             // $BC:BCE2  CLC
    kit_adc16<kFlagV>(cpu, 0x0040);                           // $BC:BCE3  ADC #$0040
    kit_and16<kNoFlags>(cpu, 0x00FF);                         // $BC:BCE6  AND #$00FF
    kit_asl_a16<kFlagC>(cpu);                                 // $BC:BCE9  ASL A
    kit_tax16<kNoFlags>(cpu);                                 // $BC:BCEA  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCBCF0))); // $BC:BCEB  LDA $BC:BCF0,X
    KIT_RTS(0xBCBCEF);                                        // $BC:BCEF  RTS
}
