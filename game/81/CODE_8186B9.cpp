// Tile-shape height routine. Slope 1/2: height = offset / 2. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:86B9  4A           LSR A
//   $81:86BA  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8186B9_M0X0(RecompCpu* cpu) {
    return tile_shape::half(cpu, "CODE_8186B9_M0X0", 0x8186B9);
}
