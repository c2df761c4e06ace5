// Barrel cannon aim approach toward the direction the barrel turns to:
// Y = CurrentSpriteSlot, A = $14C5,Y (its high byte the target), then runs
// on into the approach step CODE_BFE7DB, whose RTS returns to this entry's
// caller.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes the lengths.
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E7D6  A4 82        LDY $82
//   $BF:E7D8  B9 C5 14     LDA $14C5,Y
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE7D6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE7D6_M0X0", 0xBFE7D6);

    KIT_BLOCK(0xBFE7D6, kit_cycles(kW16, kW16, {0xA4, 0xB9}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE7D6, 0x82))); // $BF:E7D6  LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE7D6, 0x14C5)));  // $BF:E7D8  LDA $14C5,Y
    KIT_JMP(lbl::CODE_BFE7DB, 0xBFE7D8);                                 // falls into $BF:E7DB
}
