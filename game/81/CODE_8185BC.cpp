// Tile-shape height routine. Slope 2: height = offset x 2 - 8 (negative, no
// surface, below offset 4). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85BC  0A           ASL A
//   $81:85BD  38           SEC
//   $81:85BE  E9 08 00     SBC #$0008
//   $81:85C1  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185BC_M0X0(RecompCpu* cpu) {
    return tile_shape::times2_minus(cpu, "CODE_8185BC_M0X0", 0x8185BC, 0x0008);
}
