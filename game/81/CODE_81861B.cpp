// Tile-shape height routine. Curve: height = TileShapeCurve's byte at the
// offset + 20; returns X = the offset. A is the probe's offset in its 16-pixel
// column (0-15); the height comes back in A.
//
// stated at: $81:8627 RTS
//
// precision: instruction
//
//   $81:861B  AA           TAX
//   $81:861C  BF E5 86 81  LDA $81:86E5,X
//   $81:8620  29 FF 00     AND #$00FF
//   $81:8623  18           CLC
//   $81:8624  69 14 00     ADC #$0014
//   $81:8627  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81861B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81861B_M0X0", 0x81861B);

    KIT_BLOCK(0x81861B, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x29, 0x18, 0x69, 0x60}));
    kit_tax16<kNoFlags>(cpu);                                           // $81:861B  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x8186E5))); // $81:861C  LDA $81:86E5,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                   // $81:8620  AND #$00FF
    kit_clc(cpu);                                                       // $81:8623  CLC
    kit_adc16(cpu, 0x0014);                                             // $81:8624  ADC #$0014
    KIT_RTS(0x818627);                                                  // $81:8627  RTS
}
