// The leg mover's speed start: the x and y speeds take the target speeds
// ($0E89 := $0F25, $0EF1 := $0F8D) and the sub-state $1561 goes one higher.
// Leaves X = Y = slot offset, A = the target y speed.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F87D-$F88D, up to the next label CODE_BFF88E
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F87D  BB           TYX
//   $BF:F87E  BD 25 0F     LDA $0F25,X
//   $BF:F881  9D 89 0E     STA $0E89,X
//   $BF:F884  BD 8D 0F     LDA $0F8D,X
//   $BF:F887  9D F1 0E     STA $0EF1,X
//   $BF:F88A  FE 61 15     INC $1561,X
//   $BF:F88D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF87D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF87D_M0X0", 0xBFF87D);

    KIT_BLOCK(0xBFF87D, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x9D, 0xBD, 0x9D, 0xFE, 0x60}));
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F87D  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF87D, 0x0F25))); // $BF:F87E  LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:F881  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF87D, 0x0F8D))); // $BF:F884  LDA $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:F887  STA $0EF1,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1561));                              // $BF:F88A  INC $1561,X
    KIT_RTS(0xBFF88D);                                                   // $BF:F88D  RTS
}
