// Tile-shape height routine. Slope 2: height = offset x 2 + 24. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85A8  0A           ASL A
//   $81:85A9  18           CLC
//   $81:85AA  69 18 00     ADC #$0018
//   $81:85AD  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185A8_M0X0(RecompCpu* cpu) {
    return tile_shape::times2_plus(cpu, "CODE_8185A8_M0X0", 0x8185A8, 0x0018);
}
