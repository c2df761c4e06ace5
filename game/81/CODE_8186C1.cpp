// Tile-shape height routine. Slope 1/2: height = offset / 2 + 8. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:86C1  4A           LSR A
//   $81:86C2  18           CLC
//   $81:86C3  69 08 00     ADC #$0008
//   $81:86C6  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8186C1_M0X0(RecompCpu* cpu) {
    return tile_shape::half_plus(cpu, "CODE_8186C1_M0X0", 0x8186C1, 0x0008);
}
