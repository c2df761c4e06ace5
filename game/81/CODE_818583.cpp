// Tile-shape height routine. Slope 4: height = offset x 4 - 48 (negative, no
// surface, below offset 12). A is the probe's offset in its 16-pixel column
// (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:8583  0A           ASL A
//   $81:8584  0A           ASL A
//   $81:8585  38           SEC
//   $81:8586  E9 30 00     SBC #$0030
//   $81:8589  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818583_M0X0(RecompCpu* cpu) {
    return tile_shape::times4_minus(cpu, "CODE_818583_M0X0", 0x818583, 0x0030);
}
