// Tile-shape height routine. Slope 1/2: height = offset / 2 + 12. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:86C7  4A           LSR A
//   $81:86C8  18           CLC
//   $81:86C9  69 0C 00     ADC #$000C
//   $81:86CC  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8186C7_M0X0(RecompCpu* cpu) {
    return tile_shape::half_plus(cpu, "CODE_8186C7_M0X0", 0x8186C7, 0x000C);
}
