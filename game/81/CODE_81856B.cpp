// Tile-shape height routine. Slope 4: height = offset x 4 + 16. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:856B  0A           ASL A
//   $81:856C  0A           ASL A
//   $81:856D  18           CLC
//   $81:856E  69 10 00     ADC #$0010
//   $81:8571  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_81856B_M0X0(RecompCpu* cpu) {
    return tile_shape::times4_plus(cpu, "CODE_81856B_M0X0", 0x81856B, 0x0010);
}
