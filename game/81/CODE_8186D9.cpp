// Tile-shape height routine. Slope 1/2: height = offset / 2 + 24. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:86D9  4A           LSR A
//   $81:86DA  18           CLC
//   $81:86DB  69 18 00     ADC #$0018
//   $81:86DE  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8186D9_M0X0(RecompCpu* cpu) {
    return tile_shape::half_plus(cpu, "CODE_8186D9_M0X0", 0x8186D9, 0x0018);
}
