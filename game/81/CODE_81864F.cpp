// Tile-shape height routine. Curve: height = TileShapeCurve's byte at the
// offset + 4; returns X = the offset. A is the probe's offset in its 16-pixel
// column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:864F  AA           TAX
//   $81:8650  BF E5 86 81  LDA $81:86E5,X
//   $81:8654  29 FF 00     AND #$00FF
//   $81:8657  18           CLC
//   $81:8658  69 04 00     ADC #$0004
//   $81:865B  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_81864F_M0X0(RecompCpu* cpu) {
    return tile_shape::curve_plus(cpu, "CODE_81864F_M0X0", 0x81864F, 0x0004);
}
