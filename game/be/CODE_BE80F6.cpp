// The animation script stepper (X = slot offset, Y = entry address, DB =
// $BE): reads the word before the entry, so that the entry's first byte is
// its high byte. A command byte ($80-$FF) goes to the dispatcher; a frame
// entry adds its duration x $100 to the timer and is shown when the sum is
// not negative, else it is skipped and the next entry is read.
//
// Bytes reconstructed from the routine's steps; the known block and routine
// addresses fix the instruction lengths.
//
// free bytes: $BE:810C BRA, not JMP (shortest)
// stated at: $BE:80FC AND
// stated at: $BE:8108 block
//
// precision: reconstructed
//
//   $BE:80F6  88           DEY
//   $BE:80F7  B9 00 00     LDA $0000,Y
//   $BE:80FA  30 42        BMI $813E
//   $BE:80FC  29 00 FF     AND #$FF00
//   $BE:80FF  18           CLC
//   $BE:8100  7D 05 11     ADC $1105,X
//   $BE:8103  9D 05 11     STA $1105,X
//   $BE:8106  10 18        BPL $8120
//   $BE:8108  C8           INY
//   $BE:8109  C8           INY
//   $BE:810A  C8           INY
//   $BE:810B  C8           INY
//   $BE:810C  80 E8        BRA $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE80F6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE80F6_M0X0", 0xBE80F6);

block_80F6:
    KIT_BLOCK(0xBE80F6, kit_cycles(kW16, kW16, {0x88, 0xB9, 0x30}));
    kit_dey16<kNoFlags>(cpu);                                            // $BE:80F6  DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE80F6, 0x0000)));  // $BE:80F7  LDA $0000,Y
    if (kit_branch(cpu, 0xBE80F6, cpu->flag_n)) KIT_JMP(lbl::CODE_BE813E, 0xBE80FA); // $BE:80FA  BMI $813E

    KIT_BLOCK(0xBE80FC, kit_cycles(kW16, kW16, {0x29, 0x18, 0x7D, 0x9D, 0x10}));
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BE:80FC  AND #$FF00
    kit_clc(cpu);                                                        // $BE:80FF  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE80FC, 0x1105)));  // $BE:8100  ADC $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BE:8103  STA $1105,X
    if (kit_branch(cpu, 0xBE80FC, !cpu->flag_n)) KIT_JMP(lbl::CODE_BE8120, 0xBE8106); // $BE:8106  BPL $8120

    KIT_BLOCK(0xBE8108, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC8, 0xC8, 0x80}));
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8108  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8109  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BE:810A  INY
    kit_iny16(cpu);                                                      // $BE:810B  INY
    goto block_80F6;                                                     // $BE:810C  BRA $80F6
}
