// Tile-shape height routine. Curve: height = TileShapeCurve's byte at the
// offset + 20; returns X = the offset. A is the probe's offset in its 16-pixel
// column (0-15); the height comes back in A.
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
#include "tile_shape.h"

int CODE_81861B_M0X0(RecompCpu* cpu) {
    return tile_shape::curve_plus(cpu, "CODE_81861B_M0X0", 0x81861B, 0x0014);
}
