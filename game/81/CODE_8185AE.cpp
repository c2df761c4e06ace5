// Tile-shape height routine. Slope 2: height = offset x 2 + 16. A is the
// probe's offset in its 16-pixel column (0-15); the height comes back in A.
//
// precision: instruction
//
//   $81:85AE  0A           ASL A
//   $81:85AF  18           CLC
//   $81:85B0  69 10 00     ADC #$0010
//   $81:85B3  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_8185AE_M0X0(RecompCpu* cpu) {
    return tile_shape::times2_plus(cpu, "CODE_8185AE_M0X0", 0x8185AE, 0x0010);
}
