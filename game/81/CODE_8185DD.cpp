// Tile-shape height routine. Slope 1: height = offset; a lone RTS (A and the
// flags stay as on entry). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85DD  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185DD_M0X0(RecompCpu* cpu) {
    return tile_shape::unchanged(cpu, "CODE_8185DD_M0X0", 0x8185DD);
}
