// Tile-shape height routine. Flat: height 11 at every offset. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:855F  A9 0B 00     LDA #$000B
//   $81:8562  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_81855F_M0X0(RecompCpu* cpu) {
    return tile_shape::constant(cpu, "CODE_81855F_M0X0", 0x81855F, 0x000B);
}
