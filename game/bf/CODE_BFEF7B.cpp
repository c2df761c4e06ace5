// Entry state of the second hero's hat (Y = the slot): its y becomes the
// start height $13E9, the state word goes up by one (the rise-and-fall
// state from the next frame), and it branches into the airborne step
// CODE_BFEF96 in the same frame.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:EF7B-$EF86, up to the next label CODE_BFEF87
// free bytes: none
//
// precision: reconstructed
//
//   $BF:EF7B  BB           TYX
//   $BF:EF7C  BD C1 0B     LDA $0BC1,X
//   $BF:EF7F  9D E9 13     STA $13E9,X
//   $BF:EF82  FE 29 10     INC $1029,X
//   $BF:EF85  80 0F        BRA $EF96
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEF7B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEF7B_M0X0", 0xBFEF7B);

    KIT_BLOCK(0xBFEF7B, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x9D, 0xFE, 0x80}));
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:EF7B  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEF7B, 0x0BC1))); // $BF:EF7C  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BF:EF7F  STA $13E9,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $BF:EF82  INC $1029,X
    KIT_JMP(lbl::CODE_BFEF96, 0xBFEF85);                                 // $BF:EF85  BRA $EF96
}
