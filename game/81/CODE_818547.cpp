// Tile-shape height routine. No surface: -1 ($FFFF) at every offset. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:8547  A9 FF FF     LDA #$FFFF
//   $81:854A  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818547_M0X0(RecompCpu* cpu) {
    return tile_shape::constant(cpu, "CODE_818547_M0X0", 0x818547, 0xFFFF);
}
