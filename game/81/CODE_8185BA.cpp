// Tile-shape height routine. Slope 2: height = offset x 2. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85BA  0A           ASL A
//   $81:85BB  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185BA_M0X0(RecompCpu* cpu) {
    return tile_shape::times2(cpu, "CODE_8185BA_M0X0", 0x8185BA);
}
