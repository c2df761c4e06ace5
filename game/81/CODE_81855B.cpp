// Tile-shape height routine. Flat: height 15 at every offset. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:855B  A9 0F 00     LDA #$000F
//   $81:855E  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_81855B_M0X0(RecompCpu* cpu) {
    return tile_shape::constant(cpu, "CODE_81855B_M0X0", 0x81855B, 0x000F);
}
