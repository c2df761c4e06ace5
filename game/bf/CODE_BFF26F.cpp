// First frame of the patrol state: the home x $1375 takes the current x,
// the sub-state becomes 1 and the target x speed is saved in $145D. The
// sprite does not move in this frame. Leaves A = the target x speed and
// X = Y = the slot.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F26F  B9 19 0B     LDA $0B19,Y
//   $BF:F272  99 75 13     STA $1375,Y
//   $BF:F275  BB           TYX
//   $BF:F276  FE 61 15     INC $1561,X
//   $BF:F279  BD 25 0F     LDA $0F25,X
//   $BF:F27C  9D 5D 14     STA $145D,X
//   $BF:F27F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF26F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF26F_M0X0", 0xBFF26F);

    KIT_BLOCK(0xBFF26F, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE, 0xBD, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF26F, 0x0B19))); // $BF:F26F  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:F272  STA $1375,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F275  TYX
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $BF:F276  INC $1561,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF26F, 0x0F25)));  // $BF:F279  LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:F27C  STA $145D,X
    KIT_RTS(0xBFF27F);                                                   // $BF:F27F  RTS
}
