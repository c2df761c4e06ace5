// Tile-shape height routine. Slope 1/2: height = offset / 2 + 4. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:86BB  4A           LSR A
//   $81:86BC  18           CLC
//   $81:86BD  69 04 00     ADC #$0004
//   $81:86C0  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8186BB_M0X0(RecompCpu* cpu) {
    return tile_shape::half_plus(cpu, "CODE_8186BB_M0X0", 0x8186BB, 0x0004);
}
