// Far entry of the X-speed approach with the sprite's own rate index: Y = the
// slot in CurrentSpriteSlot, A = its SpriteXRateIndex word, then straight on
// into CODE_BFB191, whose RTL ends the long call.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:B18C-$B190, the routine's stated addresses, up to the next label CODE_BFB191
// free bytes: none
//
// precision: reconstructed
//
//   $BF:B18C  A4 82        LDY $82
//   $BF:B18E  B9 D5 11     LDA $11D5,Y
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB18C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB18C_M0X0", 0xBFB18C);

    KIT_BLOCK(0xBFB18C, kit_cycles(kW16, kW16, {0xA4, 0xB9}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB18C, 0x82))); // $BF:B18C  LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB18C, 0x11D5)));  // $BF:B18E  LDA $11D5,Y
    KIT_JMP(lbl::CODE_BFB191, 0xBFB18E);                                 // falls into $BF:B191
}
