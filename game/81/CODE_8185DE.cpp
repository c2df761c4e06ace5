// Tile-shape height routine. Slope 1: height = offset + 4. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85DE  18           CLC
//   $81:85DF  69 04 00     ADC #$0004
//   $81:85E2  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185DE_M0X0(RecompCpu* cpu) {
    return tile_shape::plus(cpu, "CODE_8185DE_M0X0", 0x8185DE, 0x0004);
}
