// Tile-shape height routine. Curve: height = TileShapeCurve's byte at the
// offset - 8, 16-bit (a byte below 8 gives a negative height); returns X = the
// offset. A is the probe's offset in its 16-pixel column (0-15); the height
// comes back in A.
//
// stated at: $81:867E RTS
//
// precision: instruction
//
//   $81:8672  AA           TAX
//   $81:8673  BF E5 86 81  LDA $81:86E5,X
//   $81:8677  29 FF 00     AND #$00FF
//   $81:867A  38           SEC
//   $81:867B  E9 08 00     SBC #$0008
//   $81:867E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818672_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818672_M0X0", 0x818672);

    KIT_BLOCK(0x818672, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x29, 0x38, 0xE9, 0x60}));
    kit_tax16<kNoFlags>(cpu);                                           // $81:8672  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x8186E5))); // $81:8673  LDA $81:86E5,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                   // $81:8677  AND #$00FF
    kit_sec(cpu);                                                       // $81:867A  SEC
    kit_sbc16(cpu, 0x0008);                                             // $81:867B  SBC #$0008
    KIT_RTS(0x81867E);                                                  // $81:867E  RTS
}
