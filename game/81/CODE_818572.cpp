// Tile-shape height routine. Slope 4: height = offset x 4. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:8572  0A           ASL A
//   $81:8573  0A           ASL A
//   $81:8574  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818572_M0X0(RecompCpu* cpu) {
    return tile_shape::times4(cpu, "CODE_818572_M0X0", 0x818572);
}
