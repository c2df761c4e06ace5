// Tile-shape height routine. Flat: height 27 at every offset. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:854F  A9 1B 00     LDA #$001B
//   $81:8552  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_81854F_M0X0(RecompCpu* cpu) {
    return tile_shape::constant(cpu, "CODE_81854F_M0X0", 0x81854F, 0x001B);
}
