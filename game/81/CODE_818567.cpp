// Tile-shape height routine. Flat: height 3 at every offset. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:8567  A9 03 00     LDA #$0003
//   $81:856A  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818567_M0X0(RecompCpu* cpu) {
    return tile_shape::constant(cpu, "CODE_818567_M0X0", 0x818567, 0x0003);
}
