// Tile-shape height routine. Curve: height = TileShapeCurve's byte at the
// offset - 8, 16-bit (a byte below 8 gives a negative height); returns X = the
// offset. A is the probe's offset in its 16-pixel column (0-15); the height
// comes back in A.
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
#include "tile_shape.h"

int CODE_818672_M0X0(RecompCpu* cpu) {
    return tile_shape::curve_minus(cpu, "CODE_818672_M0X0", 0x818672, 0x0008);
}
