// First run of the vertical approach: the y position becomes the home
// height $14F9, the sub-state $1561 goes from 0 to 1, the target x speed
// becomes the x speed and $145D, and the target y speed the y speed. The
// sprite does not move. Leaves X = Y = slot offset, A = the new y speed.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F943-$F95C, up to the next label CODE_BFF95D
// free bytes: none
// stated at: $BF:F95C RTS
//
// precision: reconstructed
//
//   $BF:F943  B9 C1 0B     LDA $0BC1,Y
//   $BF:F946  99 F9 14     STA $14F9,Y
//   $BF:F949  BB           TYX
//   $BF:F94A  FE 61 15     INC $1561,X
//   $BF:F94D  BD 25 0F     LDA $0F25,X
//   $BF:F950  9D 89 0E     STA $0E89,X
//   $BF:F953  9D 5D 14     STA $145D,X
//   $BF:F956  BD 8D 0F     LDA $0F8D,X
//   $BF:F959  9D F1 0E     STA $0EF1,X
//   $BF:F95C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF943_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF943_M0X0", 0xBFF943);

    KIT_BLOCK(0xBFF943, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE, 0xBD, 0x9D, 0x9D, 0xBD, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF943, 0x0BC1))); // $BF:F943  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x14F9), cpu->a);                       // $BF:F946  STA $14F9,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F949  TYX
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $BF:F94A  INC $1561,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF943, 0x0F25))); // $BF:F94D  LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:F950  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:F953  STA $145D,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF943, 0x0F8D)));  // $BF:F956  LDA $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:F959  STA $0EF1,X
    KIT_RTS(0xBFF95C);                                                   // $BF:F95C  RTS
}
