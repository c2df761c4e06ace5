// Tile-shape height routine. Curve: height = TileShapeCurve's byte at the
// offset + 12; returns X = the offset. A is the probe's offset in its 16-pixel
// column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:8635  AA           TAX
//   $81:8636  BF E5 86 81  LDA $81:86E5,X
//   $81:863A  29 FF 00     AND #$00FF
//   $81:863D  18           CLC
//   $81:863E  69 0C 00     ADC #$000C
//   $81:8641  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818635_M0X0(RecompCpu* cpu) {
    return tile_shape::curve_plus(cpu, "CODE_818635_M0X0", 0x818635, 0x000C);
}
