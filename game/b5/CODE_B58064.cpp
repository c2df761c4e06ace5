// Init-script set-field word W (below $8000): D = W, and the word after it
// goes to bank $00 at W + X (X = slot offset), the slot's entry of the word
// array based at W. Runs on into the step over both words.
//
// Bytes assembled from the routine's steps.
//
// precision: instruction
//
//   $B5:8064  5B           TCD
//   $B5:8065  B9 02 00     LDA $0002,Y
//   $B5:8068  95 00        STA $00,X
#include "recomp_labels.h"

int CODE_B58064_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B58064_M0X0", 0xB58064);

    KIT_BLOCK(0xB58064, kit_cycles(kW16, kW16, {0x5B, 0xB9, 0x95}));
    kit_tcd(cpu);                                          // TCD
    kit_charge_page_cross(cpu, 0xB58064, 0x0002, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0002))); // LDA $0002,Y
    kit_charge_dp(cpu, 0xB58064);
    kit_wr16(cpu, kit_dp_x(cpu, 0x00), cpu->a);            // STA $00,X
    KIT_JMP(lbl::CODE_B5806A, 0xB58068);                   // runs on into $B5:806A
}
