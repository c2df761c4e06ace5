// Tile-shape height routine. Curve: height = TileShapeCurve's byte at the
// offset - 4, 16-bit (a byte below 4 gives a negative height); returns X = the
// offset. A is the probe's offset in its 16-pixel column (0-15); the height
// comes back in A.
//
// precision: instruction
//
//   $81:8665  AA           TAX
//   $81:8666  BF E5 86 81  LDA $81:86E5,X
//   $81:866A  29 FF 00     AND #$00FF
//   $81:866D  38           SEC
//   $81:866E  E9 04 00     SBC #$0004
//   $81:8671  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818665_M0X0(RecompCpu* cpu) {
    return tile_shape::curve_minus(cpu, "CODE_818665_M0X0", 0x818665, 0x0004);
}
