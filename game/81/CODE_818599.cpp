// Tile-shape height routine. Slope 4 limited below: offset x 4 - 16 from 15
// up, else 15. A is the probe's offset in its 16-pixel column (0-15); the
// height comes back in A.
//
// precision: instruction
//
//   $81:8599  0A           ASL A
//   $81:859A  0A           ASL A
//   $81:859B  38           SEC
//   $81:859C  E9 10 00     SBC #$0010
//   $81:859F  C9 0F 00     CMP #$000F
//   $81:85A2  10 03        BPL $85A7
//   $81:85A4  A9 0F 00     LDA #$000F
//   $81:85A7  60           RTS
#include "recomp_labels.h"
#include "tile_shape.h"

int CODE_818599_M0X0(RecompCpu* cpu) {
    return tile_shape::times4_limited(cpu, "CODE_818599_M0X0", 0x818599, false);
}
