// Tile-shape height routine. Slope 1/4: height = offset / 4 + 4. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:86A9  4A           LSR A
//   $81:86AA  4A           LSR A
//   $81:86AB  18           CLC
//   $81:86AC  69 04 00     ADC #$0004
//   $81:86AF  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8186A9_M0X0(RecompCpu* cpu) {
    return tile_shape::quarter_plus(cpu, "CODE_8186A9_M0X0", 0x8186A9, 0x0004);
}
