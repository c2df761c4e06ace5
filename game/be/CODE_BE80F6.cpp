// The animation script stepper (X = slot offset, Y = entry address, DB =
// $BE): reads the word before the entry, so that the entry's first byte is
// its high byte. A command byte ($80-$FF) goes to the dispatcher; a frame
// entry adds its duration x $100 to the timer and is shown when the sum is
// not negative, else it is skipped and the next entry is read.
//
// Bytes reconstructed from the routine's steps; the known block and routine
// addresses fix the instruction lengths.
//
// precision: instruction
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
#include "wram/animation.h"

int CODE_BE80F6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE80F6_M0X0", 0xBE80F6);

block_80F6:
    // The skip loop has no count of its own: each pass starts this block.
    KIT_BLOCK(0xBE80F6, kit_cycles(kW16, kW16, {0x88, 0xB9, 0x30}));
    kit_dey16(cpu);                                                     // DEY
    kit_charge_page_cross(cpu, 0xBE80F6, 0x0000, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));             // LDA $0000,Y
    if (cpu->flag_n) {                                                  // BMI $813E: a command entry
        kit_charge_branch(cpu, 0xBE80F6);
        KIT_JMP(lbl::CODE_BE813E, 0xBE80FA);
    }

    KIT_BLOCK(0xBE80FC, kit_cycles(kW16, kW16, {0x29, 0x18, 0x7D, 0x9D, 0x10}));
    kit_and16(cpu, 0xFF00);                                             // AND #$FF00
    kit_clc(cpu);                                                       // CLC
    kit_charge_page_cross(cpu, 0xBE80FC, wram::AnimTimer, cpu->x);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::AnimTimer)));    // ADC $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimTimer), cpu->a);            // STA $1105,X
    if (!cpu->flag_n) {                                                 // BPL $8120: show this frame
        kit_charge_branch(cpu, 0xBE80FC);
        KIT_JMP(lbl::CODE_BE8120, 0xBE8106);
    }

    KIT_BLOCK(0xBE8108, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC8, 0xC8, 0x80}));
    kit_iny16(cpu);                                                     // INY
    kit_iny16(cpu);                                                     // INY
    kit_iny16(cpu);                                                     // INY
    kit_iny16(cpu);                                                     // INY
    goto block_80F6;                                                    // BRA $80F6
}
