// First frame of the swing: the centre of the circle ($1375, $14F9) becomes
// the sprite's position, the angular speed $0E89 starts at the target
// angular speed $0F25, the sub-state $1561 goes from 0 to 1, and the routine
// runs on into the per-frame routine CODE_BFF6D0 in the same frame.
//
// Bytes reconstructed from the routine's steps. It has no call and no table
// jump: its stated extent, $BF:F6B9 to the last byte before CODE_BFF6D0,
// fixes the lengths, since the steps' eight instructions in their shortest
// forms (the slot load from direct page $82, absolute indexed slot words)
// take exactly its 23 bytes.
// extent: $BF:F6B9-$F6CF, the routine's stated addresses (it runs on into CODE_BFF6D0)
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F6B9  A6 82        LDX $82
//   $BF:F6BB  BD 19 0B     LDA $0B19,X
//   $BF:F6BE  9D 75 13     STA $1375,X
//   $BF:F6C1  BD C1 0B     LDA $0BC1,X
//   $BF:F6C4  9D F9 14     STA $14F9,X
//   $BF:F6C7  BD 25 0F     LDA $0F25,X
//   $BF:F6CA  9D 89 0E     STA $0E89,X
//   $BF:F6CD  FE 61 15     INC $1561,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF6B9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF6B9_M0X0", 0xBFF6B9);

    KIT_BLOCK(0xBFF6B9, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x9D, 0xBD, 0x9D, 0xBD, 0x9D, 0xFE}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF6B9, 0x82))); // $BF:F6B9  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF6B9, 0x0B19))); // $BF:F6BB  LDA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BF:F6BE  STA $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF6B9, 0x0BC1))); // $BF:F6C1  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $BF:F6C4  STA $14F9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF6B9, 0x0F25))); // $BF:F6C7  LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:F6CA  STA $0E89,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1561));                              // $BF:F6CD  INC $1561,X
    KIT_JMP(lbl::CODE_BFF6D0, 0xBFF6CD);                                 // falls into $BF:F6D0
}
