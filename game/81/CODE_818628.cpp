// Tile-shape height routine. Curve: height = TileShapeCurve's byte at the
// offset + 16; returns X = the offset. A is the probe's offset in its 16-pixel
// column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:8628  AA           TAX
//   $81:8629  BF E5 86 81  LDA $81:86E5,X
//   $81:862D  29 FF 00     AND #$00FF
//   $81:8630  18           CLC
//   $81:8631  69 10 00     ADC #$0010
//   $81:8634  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818628_M0X0(RecompCpu* cpu) {
    return tile_shape::curve_plus(cpu, "CODE_818628_M0X0", 0x818628, 0x0010);
}
