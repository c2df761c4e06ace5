// Tile-shape height routine. Curve: height = TileShapeCurve's byte at the
// offset (0-255); returns X = the offset. A is the probe's offset in its
// 16-pixel column (0-15); the height comes back in A.
//
// stated at: $81:8664 RTS
//
// precision: instruction
//
//   $81:865C  AA           TAX
//   $81:865D  BF E5 86 81  LDA $81:86E5,X
//   $81:8661  29 FF 00     AND #$00FF
//   $81:8664  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81865C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81865C_M0X0", 0x81865C);

    KIT_BLOCK(0x81865C, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x29, 0x60}));
    kit_tax16<kNoFlags>(cpu);                                           // $81:865C  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x8186E5))); // $81:865D  LDA $81:86E5,X
    kit_and16(cpu, 0x00FF);                                             // $81:8661  AND #$00FF
    KIT_RTS(0x818664);                                                  // $81:8664  RTS
}
