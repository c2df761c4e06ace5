// Tile-shape height routine. Slope 1/4: height = offset / 4 + 8. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:86A2  4A           LSR A
//   $81:86A3  4A           LSR A
//   $81:86A4  18           CLC
//   $81:86A5  69 08 00     ADC #$0008
//   $81:86A8  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8186A2_M0X0(RecompCpu* cpu) {
    return tile_shape::quarter_plus(cpu, "CODE_8186A2_M0X0", 0x8186A2, 0x0008);
}
