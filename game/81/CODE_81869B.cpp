// Tile-shape height routine. Slope 1/4: height = offset / 4 + 12. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:869B  4A           LSR A
//   $81:869C  4A           LSR A
//   $81:869D  18           CLC
//   $81:869E  69 0C 00     ADC #$000C
//   $81:86A1  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_81869B_M0X0(RecompCpu* cpu) {
    return tile_shape::quarter_plus(cpu, "CODE_81869B_M0X0", 0x81869B, 0x000C);
}
