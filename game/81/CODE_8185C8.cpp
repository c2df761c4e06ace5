// Tile-shape height routine. Slope 2: height = offset x 2 - 24 (negative, no
// surface, below offset 12). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85C8  0A           ASL A
//   $81:85C9  38           SEC
//   $81:85CA  E9 18 00     SBC #$0018
//   $81:85CD  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185C8_M0X0(RecompCpu* cpu) {
    return tile_shape::times2_minus(cpu, "CODE_8185C8_M0X0", 0x8185C8, 0x0018);
}
