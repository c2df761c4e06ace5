// Tile-shape height routine. Slope 1/4: height = offset / 4 + 20. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:868D  4A           LSR A
//   $81:868E  4A           LSR A
//   $81:868F  18           CLC
//   $81:8690  69 14 00     ADC #$0014
//   $81:8693  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_81868D_M0X0(RecompCpu* cpu) {
    return tile_shape::quarter_plus(cpu, "CODE_81868D_M0X0", 0x81868D, 0x0014);
}
