// The nut's event test: carry clear when its event word $1595 is 0;
// otherwise the word is cleared (A keeps the event) and the carry is set.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:DAB7-$DAC4, up to the next label CODE_BFDAC5
// free bytes: none
//
// precision: reconstructed
//
//   $BF:DAB7  A6 82        LDX $82
//   $BF:DAB9  BD 95 15     LDA $1595,X
//   $BF:DABC  F0 05        BEQ $DAC3
//   $BF:DABE  9E 95 15     STZ $1595,X
//   $BF:DAC1  38           SEC
//   $BF:DAC2  60           RTS
//   $BF:DAC3  18           CLC
//   $BF:DAC4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDAB7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDAB7_M0X0", 0xBFDAB7);

    KIT_BLOCK(0xBFDAB7, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDAB7, 0x82))); // $BF:DAB7  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDAB7, 0x1595)));  // $BF:DAB9  LDA $1595,X
    if (kit_branch(cpu, 0xBFDAB7, cpu->flag_z)) goto block_DAC3;         // $BF:DABC  BEQ $DAC3

    KIT_BLOCK(0xBFDABE, kit_cycles(kW16, kW16, {0x9E, 0x38, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:DABE  STZ $1595,X
    kit_sec(cpu);                                                        // $BF:DAC1  SEC
    KIT_RTS(0xBFDAC2);                                                   // $BF:DAC2  RTS

block_DAC3:
    KIT_BLOCK(0xBFDAC3, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:DAC3  CLC
    KIT_RTS(0xBFDAC4);                                                   // $BF:DAC4  RTS
}
