// Tile-shape height routine. Curve: height = TileShapeCurve's byte at the
// offset + 8; returns X = the offset. A is the probe's offset in its 16-pixel
// column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:8642  AA           TAX
//   $81:8643  BF E5 86 81  LDA $81:86E5,X
//   $81:8647  29 FF 00     AND #$00FF
//   $81:864A  18           CLC
//   $81:864B  69 08 00     ADC #$0008
//   $81:864E  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818642_M0X0(RecompCpu* cpu) {
    return tile_shape::curve_plus(cpu, "CODE_818642_M0X0", 0x818642, 0x0008);
}
