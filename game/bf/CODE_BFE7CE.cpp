// Approach entry with a byte-swapped target: A = $14C5,slot with its bytes
// exchanged (its low byte the target's high byte), then the approach of
// $1491,slot toward it (CODE_BFE7DB, by a branch), whose RTS returns the
// carry set when the target was reached in this call. Y = the slot.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:E7D6)
// fixes the length, which these forms fill exactly.
//
// free bytes: $BF:E7CE $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:E7D4 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $BF:E7CE  A4 82        LDY $82
//   $BF:E7D0  B9 C5 14     LDA $14C5,Y
//   $BF:E7D3  EB           XBA
//   $BF:E7D4  80 05        BRA $E7DB
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE7CE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE7CE_M0X0", 0xBFE7CE);

    KIT_BLOCK(0xBFE7CE, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xEB, 0x80}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE7CE, 0x82))); // $BF:E7CE  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE7CE, 0x14C5))); // $BF:E7D0  LDA $14C5,Y
    kit_xba(cpu);                                                        // $BF:E7D3  XBA
    KIT_JMP(lbl::CODE_BFE7DB, 0xBFE7D4);                                 // $BF:E7D4  BRA $E7DB
}
