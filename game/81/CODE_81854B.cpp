// Tile-shape height routine. Flat: height 31 at every offset. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:854B  A9 1F 00     LDA #$001F
//   $81:854E  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_81854B_M0X0(RecompCpu* cpu) {
    return tile_shape::constant(cpu, "CODE_81854B_M0X0", 0x81854B, 0x001F);
}
