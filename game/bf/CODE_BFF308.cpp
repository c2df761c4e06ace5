// First frame of the hop-and-turn state: the target x speed is remembered
// in $145D as the hop's horizontal speed and the sub-state becomes 1. No
// gravity, approach or collision this frame. Leaves A = the target x speed,
// X = Y = the slot, N and Z of the new sub-state.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call sites fix their length.
//
// free bytes: none
// stated at: $BF:F308 block
// stated at: $BF:F312 RTS
//
// precision: reconstructed
//
//   $BF:F308  B9 25 0F     LDA $0F25,Y
//   $BF:F30B  99 5D 14     STA $145D,Y
//   $BF:F30E  BB           TYX
//   $BF:F30F  FE 61 15     INC $1561,X
//   $BF:F312  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF308_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF308_M0X0", 0xBFF308);

    KIT_BLOCK(0xBFF308, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF308, 0x0F25))); // $BF:F308  LDA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:F30B  STA $145D,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F30E  TYX
    kit_inc16(cpu, kit_abs_x(cpu, 0x1561));                              // $BF:F30F  INC $1561,X
    KIT_RTS(0xBFF312);                                                   // $BF:F312  RTS
}
