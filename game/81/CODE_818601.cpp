// Tile-shape height routine. Curve: height = TileShapeCurve's byte at the
// offset + 28; returns X = the offset. A is the probe's offset in its 16-pixel
// column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:8601  AA           TAX
//   $81:8602  BF E5 86 81  LDA $81:86E5,X
//   $81:8606  29 FF 00     AND #$00FF
//   $81:8609  18           CLC
//   $81:860A  69 1C 00     ADC #$001C
//   $81:860D  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818601_M0X0(RecompCpu* cpu) {
    return tile_shape::curve_plus(cpu, "CODE_818601_M0X0", 0x818601, 0x001C);
}
