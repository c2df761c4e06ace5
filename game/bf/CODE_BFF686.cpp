// First frame of the anchored two-axis patrol: the home ($1375, $14F9)
// takes the current position, the sub-state becomes 1, the x speed and
// $145D take the target x speed and the y speed the target y speed. The
// sprite does not move this frame. Leaves A = the target y speed,
// X = Y = the slot.
//
// Bytes reconstructed from the routine's steps; the addresses of its jump,
// its table and the next label fix their length.
//
// extent: $BF:F686-$F6A5, the routine's stated addresses
// free bytes: none
// stated at: $BF:F6A5 RTS
//
// precision: reconstructed
//
//   $BF:F686  B9 C1 0B     LDA $0BC1,Y
//   $BF:F689  99 F9 14     STA $14F9,Y
//   $BF:F68C  B9 19 0B     LDA $0B19,Y
//   $BF:F68F  99 75 13     STA $1375,Y
//   $BF:F692  BB           TYX
//   $BF:F693  FE 61 15     INC $1561,X
//   $BF:F696  BD 25 0F     LDA $0F25,X
//   $BF:F699  9D 89 0E     STA $0E89,X
//   $BF:F69C  9D 5D 14     STA $145D,X
//   $BF:F69F  BD 8D 0F     LDA $0F8D,X
//   $BF:F6A2  9D F1 0E     STA $0EF1,X
//   $BF:F6A5  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF686_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF686_M0X0", 0xBFF686);

    KIT_BLOCK(0xBFF686, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xB9, 0x99, 0xBB, 0xFE, 0xBD, 0x9D, 0x9D, 0xBD, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF686, 0x0BC1))); // $BF:F686  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x14F9), cpu->a);                       // $BF:F689  STA $14F9,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF686, 0x0B19))); // $BF:F68C  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:F68F  STA $1375,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F692  TYX
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $BF:F693  INC $1561,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF686, 0x0F25))); // $BF:F696  LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:F699  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:F69C  STA $145D,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF686, 0x0F8D)));  // $BF:F69F  LDA $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:F6A2  STA $0EF1,X
    KIT_RTS(0xBFF6A5);                                                   // $BF:F6A5  RTS
}
