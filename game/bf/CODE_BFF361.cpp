// First frame of the walk-and-hop state: the target x speed is remembered in
// $145D as the walking speed, the sub-state becomes 1 and the walking step
// (CODE_BFF36B) runs in the same frame.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call sites fix their length.
//
// free bytes: none
// stated at: $BF:F361 block
//
// precision: reconstructed
//
//   $BF:F361  B9 25 0F     LDA $0F25,Y
//   $BF:F364  99 5D 14     STA $145D,Y
//   $BF:F367  BB           TYX
//   $BF:F368  FE 61 15     INC $1561,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF361_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF361_M0X0", 0xBFF361);

    KIT_BLOCK(0xBFF361, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF361, 0x0F25))); // $BF:F361  LDA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:F364  STA $145D,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F367  TYX
    kit_inc16(cpu, kit_abs_x(cpu, 0x1561));                              // $BF:F368  INC $1561,X
    KIT_JMP(lbl::CODE_BFF36B, 0xBFF368);                                 // falls into $BF:F36B
}
