// Tile-shape height routine. Slope 1/2: height = offset / 2 - 4, 16-bit
// (negative below offset 8). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:86B3  4A           LSR A
//   $81:86B4  38           SEC
//   $81:86B5  E9 04 00     SBC #$0004
//   $81:86B8  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8186B3_M0X0(RecompCpu* cpu) {
    return tile_shape::half_minus(cpu, "CODE_8186B3_M0X0", 0x8186B3, 0x0004);
}
