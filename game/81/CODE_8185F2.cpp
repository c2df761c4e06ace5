// Tile-shape height routine. Slope 1: height = offset + 20. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85F2  18           CLC
//   $81:85F3  69 14 00     ADC #$0014
//   $81:85F6  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185F2_M0X0(RecompCpu* cpu) {
    return tile_shape::plus(cpu, "CODE_8185F2_M0X0", 0x8185F2, 0x0014);
}
