// Tile-shape height routine. Slope 1/2: height = offset / 2 + 16. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:86CD  4A           LSR A
//   $81:86CE  18           CLC
//   $81:86CF  69 10 00     ADC #$0010
//   $81:86D2  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8186CD_M0X0(RecompCpu* cpu) {
    return tile_shape::half_plus(cpu, "CODE_8186CD_M0X0", 0x8186CD, 0x0010);
}
