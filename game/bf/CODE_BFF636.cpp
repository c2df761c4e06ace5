// First frame of the circling state: the centre ($1375, $14F9) takes the
// current position, the angular step (the x speed) the target x speed, and
// the sub-state becomes 1; the circling step runs on in the same frame.
//
// Bytes reconstructed from the routine's steps; the addresses of its jump,
// its table and the next label fix their length.
//
// free bytes: $BF:F636 $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $BF:F636  A6 82        LDX $82
//   $BF:F638  BD 19 0B     LDA $0B19,X
//   $BF:F63B  9D 75 13     STA $1375,X
//   $BF:F63E  BD C1 0B     LDA $0BC1,X
//   $BF:F641  9D F9 14     STA $14F9,X
//   $BF:F644  BD 25 0F     LDA $0F25,X
//   $BF:F647  9D 89 0E     STA $0E89,X
//   $BF:F64A  FE 61 15     INC $1561,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF636_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF636_M0X0", 0xBFF636);

    KIT_BLOCK(0xBFF636, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x9D, 0xBD, 0x9D, 0xBD, 0x9D, 0xFE}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF636, 0x82))); // $BF:F636  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF636, 0x0B19))); // $BF:F638  LDA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BF:F63B  STA $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF636, 0x0BC1))); // $BF:F63E  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $BF:F641  STA $14F9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF636, 0x0F25))); // $BF:F644  LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:F647  STA $0E89,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1561));                              // $BF:F64A  INC $1561,X
    KIT_JMP(lbl::CODE_BFF64D, 0xBFF64A);                                 // falls into $BF:F64D
}
