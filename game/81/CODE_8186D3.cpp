// Tile-shape height routine. Slope 1/2: height = offset / 2 + 20. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:86D3  4A           LSR A
//   $81:86D4  18           CLC
//   $81:86D5  69 14 00     ADC #$0014
//   $81:86D8  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8186D3_M0X0(RecompCpu* cpu) {
    return tile_shape::half_plus(cpu, "CODE_8186D3_M0X0", 0x8186D3, 0x0014);
}
