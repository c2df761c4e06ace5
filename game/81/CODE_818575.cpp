// Tile-shape height routine. Slope 4: height = offset x 4 - 16 (negative, no
// surface, below offset 4). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:8575  0A           ASL A
//   $81:8576  0A           ASL A
//   $81:8577  38           SEC
//   $81:8578  E9 10 00     SBC #$0010
//   $81:857B  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818575_M0X0(RecompCpu* cpu) {
    return tile_shape::times4_minus(cpu, "CODE_818575_M0X0", 0x818575, 0x0010);
}
