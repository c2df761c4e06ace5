// Tile-shape height routine. Slope 1: height = offset + 24. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85F7  18           CLC
//   $81:85F8  69 18 00     ADC #$0018
//   $81:85FB  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185F7_M0X0(RecompCpu* cpu) {
    return tile_shape::plus(cpu, "CODE_8185F7_M0X0", 0x8185F7, 0x0018);
}
