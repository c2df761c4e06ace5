// Tile-shape height routine. Slope 1: height = offset + 28. A is the probe's
// offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85FC  18           CLC
//   $81:85FD  69 1C 00     ADC #$001C
//   $81:8600  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185FC_M0X0(RecompCpu* cpu) {
    return tile_shape::plus(cpu, "CODE_8185FC_M0X0", 0x8185FC, 0x001C);
}
