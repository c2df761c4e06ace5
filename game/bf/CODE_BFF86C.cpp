// Leg set-up, horizontal leg: the target y speed $0F8D is cleared, the x
// position $0B19 becomes the leg start $1375, and the sub-state $1561 and the
// y-offset table position $145D are cleared, so the next call runs the
// routine at index 0 of the table. The speeds are not touched. Leaves X = Y
// = slot offset, A = the x position.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F86C-$F87C, up to the next label CODE_BFF87D
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F86C  BB           TYX
//   $BF:F86D  9E 8D 0F     STZ $0F8D,X
//   $BF:F870  BD 19 0B     LDA $0B19,X
//   $BF:F873  9D 75 13     STA $1375,X
//   $BF:F876  9E 61 15     STZ $1561,X
//   $BF:F879  9E 5D 14     STZ $145D,X
//   $BF:F87C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF86C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF86C_M0X0", 0xBFF86C);

    KIT_BLOCK(0xBFF86C, kit_cycles(kW16, kW16, {0xBB, 0x9E, 0xBD, 0x9D, 0x9E, 0x9E, 0x60}));
    kit_tyx16<kNoFlags>(cpu);                                           // $BF:F86C  TYX
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                           // $BF:F86D  STZ $0F8D,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF86C, 0x0B19))); // $BF:F870  LDA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                      // $BF:F873  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), 0);                           // $BF:F876  STZ $1561,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                           // $BF:F879  STZ $145D,X
    KIT_RTS(0xBFF87C);                                                  // $BF:F87C  RTS
}
