// Tile-shape height routine. Flat: height 23 at every offset. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:8553  A9 17 00     LDA #$0017
//   $81:8556  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818553_M0X0(RecompCpu* cpu) {
    return tile_shape::constant(cpu, "CODE_818553_M0X0", 0x818553, 0x0017);
}
