// Tile-shape height routine. Slope 2: height = offset x 2 - 16 (negative, no
// surface, below offset 8). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85C2  0A           ASL A
//   $81:85C3  38           SEC
//   $81:85C4  E9 10 00     SBC #$0010
//   $81:85C7  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185C2_M0X0(RecompCpu* cpu) {
    return tile_shape::times2_minus(cpu, "CODE_8185C2_M0X0", 0x8185C2, 0x0010);
}
