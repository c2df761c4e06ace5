// Tile-shape height routine. Slope 1: height = offset + 12. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85E8  18           CLC
//   $81:85E9  69 0C 00     ADC #$000C
//   $81:85EC  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185E8_M0X0(RecompCpu* cpu) {
    return tile_shape::plus(cpu, "CODE_8185E8_M0X0", 0x8185E8, 0x000C);
}
