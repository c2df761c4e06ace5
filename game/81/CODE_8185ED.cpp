// Tile-shape height routine. Slope 1: height = offset + 16. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85ED  18           CLC
//   $81:85EE  69 10 00     ADC #$0010
//   $81:85F1  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185ED_M0X0(RecompCpu* cpu) {
    return tile_shape::plus(cpu, "CODE_8185ED_M0X0", 0x8185ED, 0x0010);
}
