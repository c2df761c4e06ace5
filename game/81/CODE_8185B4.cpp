// Tile-shape height routine. Slope 2: height = offset x 2 + 8. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85B4  0A           ASL A
//   $81:85B5  18           CLC
//   $81:85B6  69 08 00     ADC #$0008
//   $81:85B9  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185B4_M0X0(RecompCpu* cpu) {
    return tile_shape::times2_plus(cpu, "CODE_8185B4_M0X0", 0x8185B4, 0x0008);
}
