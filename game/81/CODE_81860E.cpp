// Tile-shape height routine. Curve: height = TileShapeCurve's byte at the
// offset + 24; returns X = the offset. A is the probe's offset in its 16-pixel
// column (0-15); the height comes back in A.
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
#include "tile_shape.h"

int CODE_81860E_M0X0(RecompCpu* cpu) {
    return tile_shape::curve_plus(cpu, "CODE_81860E_M0X0", 0x81860E, 0x0018);
}
