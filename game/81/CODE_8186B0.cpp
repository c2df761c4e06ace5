// Tile-shape height routine. Slope 1/4: height = offset / 4. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:86B0  4A           LSR A
//   $81:86B1  4A           LSR A
//   $81:86B2  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8186B0_M0X0(RecompCpu* cpu) {
    return tile_shape::quarter(cpu, "CODE_8186B0_M0X0", 0x8186B0);
}
