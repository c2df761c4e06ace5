// Tile-shape height routine. Curve: height = TileShapeCurve's byte at the
// offset (0-255); returns X = the offset. A is the probe's offset in its
// 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:865C  AA           TAX
//   $81:865D  BF E5 86 81  LDA $81:86E5,X
//   $81:8661  29 FF 00     AND #$00FF
//   $81:8664  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_81865C_M0X0(RecompCpu* cpu) {
    return tile_shape::curve(cpu, "CODE_81865C_M0X0", 0x81865C);
}
