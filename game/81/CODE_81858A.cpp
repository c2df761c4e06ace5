// Tile-shape height routine. Slope 4 limited above: offset x 4 - 16 while that
// is below 15, else 15. A is the probe's offset in its 16-pixel column (0-15);
// the height comes back in A.
//
// precision: instruction
//
//   $81:858A  0A           ASL A
//   $81:858B  0A           ASL A
//   $81:858C  38           SEC
//   $81:858D  E9 10 00     SBC #$0010
//   $81:8590  C9 0F 00     CMP #$000F
//   $81:8593  30 03        BMI $8598
//   $81:8595  A9 0F 00     LDA #$000F
//   $81:8598  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_81858A_M0X0(RecompCpu* cpu) {
    return tile_shape::times4_limited(cpu, "CODE_81858A_M0X0", 0x81858A, true);
}
