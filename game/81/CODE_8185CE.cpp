// Tile-shape height routine. Slope 1: height = offset - 12 (negative, no
// surface, below offset 12). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85CE  38           SEC
//   $81:85CF  E9 0C 00     SBC #$000C
//   $81:85D2  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185CE_M0X0(RecompCpu* cpu) {
    return tile_shape::minus(cpu, "CODE_8185CE_M0X0", 0x8185CE, 0x000C);
}
