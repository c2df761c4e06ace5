// Tile-shape height routine. Slope 1/4: height = offset / 4 + 24. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:8686  4A           LSR A
//   $81:8687  4A           LSR A
//   $81:8688  18           CLC
//   $81:8689  69 18 00     ADC #$0018
//   $81:868C  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818686_M0X0(RecompCpu* cpu) {
    return tile_shape::quarter_plus(cpu, "CODE_818686_M0X0", 0x818686, 0x0018);
}
