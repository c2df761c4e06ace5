// Swinging rope, state 0 (entry of a rope that swings from the start):
// the current x becomes the anchor $1375, then state 1.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: none
// stated at: $BF:EC70 block
//
// precision: reconstructed
//
//   $BF:EC70  B9 19 0B     LDA $0B19,Y
//   $BF:EC73  99 75 13     STA $1375,Y
//   $BF:EC76  BB           TYX
//   $BF:EC77  FE 29 10     INC $1029,X
//   $BF:EC7A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEC70_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEC70_M0X0", 0xBFEC70);

    KIT_BLOCK(0xBFEC70, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEC70, 0x0B19))); // $BF:EC70  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:EC73  STA $1375,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:EC76  TYX
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $BF:EC77  INC $1029,X
    KIT_RTL(0xBFEC7A);                                                   // $BF:EC7A  RTL
}
