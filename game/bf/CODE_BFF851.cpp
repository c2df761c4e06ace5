// Leg set-up, vertical leg: the target x speed $0F25 is cleared, the y
// position $0BC1 becomes the leg start $1375, and the sub-state $1561 and the
// y-offset table position $145D are cleared, so the next call runs the
// routine at index 0 of the table. The speeds are not touched. Leaves X = Y
// = slot offset, A = the y position.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F851-$F861, up to the next label CODE_BFF862
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F851  BB           TYX
//   $BF:F852  9E 25 0F     STZ $0F25,X
//   $BF:F855  BD C1 0B     LDA $0BC1,X
//   $BF:F858  9D 75 13     STA $1375,X
//   $BF:F85B  9E 61 15     STZ $1561,X
//   $BF:F85E  9E 5D 14     STZ $145D,X
//   $BF:F861  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF851_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF851_M0X0", 0xBFF851);

    KIT_BLOCK(0xBFF851, kit_cycles(kW16, kW16, {0xBB, 0x9E, 0xBD, 0x9D, 0x9E, 0x9E, 0x60}));
    kit_tyx16<kNoFlags>(cpu);                                           // $BF:F851  TYX
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                           // $BF:F852  STZ $0F25,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF851, 0x0BC1))); // $BF:F855  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                      // $BF:F858  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), 0);                           // $BF:F85B  STZ $1561,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                           // $BF:F85E  STZ $145D,X
    KIT_RTS(0xBFF861);                                                  // $BF:F861  RTS
}
