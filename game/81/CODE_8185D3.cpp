// Tile-shape height routine. Slope 1: height = offset - 8 (negative, no
// surface, below offset 8). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85D3  38           SEC
//   $81:85D4  E9 08 00     SBC #$0008
//   $81:85D7  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185D3_M0X0(RecompCpu* cpu) {
    return tile_shape::minus(cpu, "CODE_8185D3_M0X0", 0x8185D3, 0x0008);
}
