// First frame of the hopping state over a fixed base height: the target x
// speed $0F25 is remembered as the hop's horizontal speed $145D, the
// sub-state $1561 goes from 0 to 1 and the current y position becomes the
// base height $14F9. The sprite does not move; its x speed is left alone.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F798-$F7A8, up to the next label CODE_BFF7A9
// free bytes: none
// stated at: $BF:F7A8 RTS
//
// precision: reconstructed
//
//   $BF:F798  B9 25 0F     LDA $0F25,Y
//   $BF:F79B  99 5D 14     STA $145D,Y
//   $BF:F79E  BB           TYX
//   $BF:F79F  FE 61 15     INC $1561,X
//   $BF:F7A2  B9 C1 0B     LDA $0BC1,Y
//   $BF:F7A5  99 F9 14     STA $14F9,Y
//   $BF:F7A8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF798_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF798_M0X0", 0xBFF798);

    KIT_BLOCK(0xBFF798, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE, 0xB9, 0x99, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF798, 0x0F25))); // $BF:F798  LDA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:F79B  STA $145D,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F79E  TYX
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $BF:F79F  INC $1561,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF798, 0x0BC1)));  // $BF:F7A2  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x14F9), cpu->a);                       // $BF:F7A5  STA $14F9,Y
    KIT_RTS(0xBFF7A8);                                                   // $BF:F7A8  RTS
}
