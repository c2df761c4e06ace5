// First run of the ground patrol: the x position becomes the home x $1375,
// the sub-state $1561 goes from 0 to 1 and the target x speed is remembered
// in $145D. The sprite does not move. Leaves X = Y = slot offset, A = the
// target x speed.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F9B4-$F9C4, up to the next label CODE_BFF9C5
// free bytes: none
// stated at: $BF:F9C4 RTS
//
// precision: reconstructed
//
//   $BF:F9B4  B9 19 0B     LDA $0B19,Y
//   $BF:F9B7  99 75 13     STA $1375,Y
//   $BF:F9BA  BB           TYX
//   $BF:F9BB  FE 61 15     INC $1561,X
//   $BF:F9BE  BD 25 0F     LDA $0F25,X
//   $BF:F9C1  9D 5D 14     STA $145D,X
//   $BF:F9C4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF9B4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF9B4_M0X0", 0xBFF9B4);

    KIT_BLOCK(0xBFF9B4, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE, 0xBD, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF9B4, 0x0B19))); // $BF:F9B4  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:F9B7  STA $1375,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F9BA  TYX
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $BF:F9BB  INC $1561,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF9B4, 0x0F25)));  // $BF:F9BE  LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:F9C1  STA $145D,X
    KIT_RTS(0xBFF9C4);                                                   // $BF:F9C4  RTS
}
