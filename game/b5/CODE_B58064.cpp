// Init-script set-field word W (below $8000): D = W, and the word after it
// goes to bank $00 at W + X (X = slot offset), the slot's entry of the word
// array based at W. Runs on into the step over both words.
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B5:8068 $00 direct page, not absolute $0000 (shortest)
//
// precision: reconstructed
//
//   $B5:8064  5B           TCD
//   $B5:8065  B9 02 00     LDA $0002,Y
//   $B5:8068  95 00        STA $00,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B58064_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B58064_M0X0", 0xB58064);

    KIT_BLOCK(0xB58064, kit_cycles(kW16, kW16, {0x5B, 0xB9, 0x95}));
    kit_tcd<kNoFlags>(cpu);                                             // $B5:8064  TCD
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58064, 0x0002))); // $B5:8065  LDA $0002,Y
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB58064, 0x00), cpu->a);             // $B5:8068  STA $00,X
    KIT_JMP(lbl::CODE_B5806A, 0xB58068);                                // falls into $B5:806A
}
