// Swinging rope, state 2 (entry of a rope that waits): the current x
// becomes the anchor, the odd-frame step $145D is cleared, then state 3.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: none
// stated at: $BF:EC8D block
//
// precision: reconstructed
//
//   $BF:EC8D  B9 19 0B     LDA $0B19,Y
//   $BF:EC90  99 75 13     STA $1375,Y
//   $BF:EC93  BB           TYX
//   $BF:EC94  9E 5D 14     STZ $145D,X
//   $BF:EC97  FE 29 10     INC $1029,X
//   $BF:EC9A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEC8D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEC8D_M0X0", 0xBFEC8D);

    KIT_BLOCK(0xBFEC8D, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0x9E, 0xFE, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEC8D, 0x0B19))); // $BF:EC8D  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:EC90  STA $1375,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:EC93  TYX
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                            // $BF:EC94  STZ $145D,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $BF:EC97  INC $1029,X
    KIT_RTL(0xBFEC9A);                                                   // $BF:EC9A  RTL
}
