// Tile-shape height routine. Slope 1/4: height = offset / 4 + 16. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:8694  4A           LSR A
//   $81:8695  4A           LSR A
//   $81:8696  18           CLC
//   $81:8697  69 10 00     ADC #$0010
//   $81:869A  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818694_M0X0(RecompCpu* cpu) {
    return tile_shape::quarter_plus(cpu, "CODE_818694_M0X0", 0x818694, 0x0010);
}
