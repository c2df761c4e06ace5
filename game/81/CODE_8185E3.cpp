// Tile-shape height routine. Slope 1: height = offset + 8. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85E3  18           CLC
//   $81:85E4  69 08 00     ADC #$0008
//   $81:85E7  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185E3_M0X0(RecompCpu* cpu) {
    return tile_shape::plus(cpu, "CODE_8185E3_M0X0", 0x8185E3, 0x0008);
}
