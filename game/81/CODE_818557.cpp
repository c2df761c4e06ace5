// Tile-shape height routine. Flat: height 19 at every offset. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:8557  A9 13 00     LDA #$0013
//   $81:855A  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818557_M0X0(RecompCpu* cpu) {
    return tile_shape::constant(cpu, "CODE_818557_M0X0", 0x818557, 0x0013);
}
