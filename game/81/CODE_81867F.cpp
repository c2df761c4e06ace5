// Tile-shape height routine. Slope 1/4: height = offset / 4 + 28. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:867F  4A           LSR A
//   $81:8680  4A           LSR A
//   $81:8681  18           CLC
//   $81:8682  69 1C 00     ADC #$001C
//   $81:8685  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_81867F_M0X0(RecompCpu* cpu) {
    return tile_shape::quarter_plus(cpu, "CODE_81867F_M0X0", 0x81867F, 0x001C);
}
