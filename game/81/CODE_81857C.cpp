// Tile-shape height routine. Slope 4: height = offset x 4 - 32 (negative, no
// surface, below offset 8). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:857C  0A           ASL A
//   $81:857D  0A           ASL A
//   $81:857E  38           SEC
//   $81:857F  E9 20 00     SBC #$0020
//   $81:8582  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_81857C_M0X0(RecompCpu* cpu) {
    return tile_shape::times4_minus(cpu, "CODE_81857C_M0X0", 0x81857C, 0x0020);
}
