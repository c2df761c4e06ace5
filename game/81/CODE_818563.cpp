// Tile-shape height routine. Flat: height 7 at every offset. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:8563  A9 07 00     LDA #$0007
//   $81:8566  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818563_M0X0(RecompCpu* cpu) {
    return tile_shape::constant(cpu, "CODE_818563_M0X0", 0x818563, 0x0007);
}
