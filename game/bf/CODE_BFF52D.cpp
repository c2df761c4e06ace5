// First frame of the vertical patrol: the y home $14F9 takes the current y,
// the sub-state becomes 1, and the target y speed becomes the y speed and
// is copied to $145D. The sprite does not move this frame. Leaves A = the
// target y speed, X = Y = the slot.
//
// Bytes reconstructed from the routine's steps; the addresses of its jump,
// its table and the next label fix their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F52D  B9 C1 0B     LDA $0BC1,Y
//   $BF:F530  99 F9 14     STA $14F9,Y
//   $BF:F533  BB           TYX
//   $BF:F534  FE 61 15     INC $1561,X
//   $BF:F537  BD 8D 0F     LDA $0F8D,X
//   $BF:F53A  9D F1 0E     STA $0EF1,X
//   $BF:F53D  9D 5D 14     STA $145D,X
//   $BF:F540  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF52D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF52D_M0X0", 0xBFF52D);

    KIT_BLOCK(0xBFF52D, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE, 0xBD, 0x9D, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF52D, 0x0BC1))); // $BF:F52D  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x14F9), cpu->a);                       // $BF:F530  STA $14F9,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F533  TYX
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $BF:F534  INC $1561,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF52D, 0x0F8D)));  // $BF:F537  LDA $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:F53A  STA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:F53D  STA $145D,X
    KIT_RTS(0xBFF540);                                                   // $BF:F540  RTS
}
