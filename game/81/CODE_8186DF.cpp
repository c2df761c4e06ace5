// Tile-shape height routine. Slope 1/2: height = offset / 2 + 28. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:86DF  4A           LSR A
//   $81:86E0  18           CLC
//   $81:86E1  69 1C 00     ADC #$001C
//   $81:86E4  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8186DF_M0X0(RecompCpu* cpu) {
    return tile_shape::half_plus(cpu, "CODE_8186DF_M0X0", 0x8186DF, 0x001C);
}
