// Tile-shape height routine. Curve: height = TileShapeCurve's byte at the
// offset + 24; returns X = the offset. A is the probe's offset in its 16-pixel
// column (0-15); the height comes back in A.
//
// stated at: $81:861A RTS
//
// precision: instruction
//
//   $81:860E  AA           TAX
//   $81:860F  BF E5 86 81  LDA $81:86E5,X
//   $81:8613  29 FF 00     AND #$00FF
//   $81:8616  18           CLC
//   $81:8617  69 18 00     ADC #$0018
//   $81:861A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81860E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81860E_M0X0", 0x81860E);

    KIT_BLOCK(0x81860E, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x29, 0x18, 0x69, 0x60}));
    kit_tax16<kNoFlags>(cpu);                                           // $81:860E  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x8186E5))); // $81:860F  LDA $81:86E5,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                   // $81:8613  AND #$00FF
    kit_clc(cpu);                                                       // $81:8616  CLC
    kit_adc16(cpu, 0x0018);                                             // $81:8617  ADC #$0018
    KIT_RTS(0x81861A);                                                  // $81:861A  RTS
}
