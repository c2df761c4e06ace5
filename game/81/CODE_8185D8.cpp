// Tile-shape height routine. Slope 1: height = offset - 4 (negative, no
// surface, below offset 4). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85D8  38           SEC
//   $81:85D9  E9 04 00     SBC #$0004
//   $81:85DC  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185D8_M0X0(RecompCpu* cpu) {
    return tile_shape::minus(cpu, "CODE_8185D8_M0X0", 0x8185D8, 0x0004);
}
