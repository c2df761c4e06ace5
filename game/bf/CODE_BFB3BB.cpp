// Up handler: the hero's Y target speed $0F8D becomes $0200 (2.0 up).
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:B3BB-$B3C3, up to the next label CODE_BFB3C4
// free bytes: none
//
// precision: reconstructed
//
//   $BF:B3BB  A6 82        LDX $82
//   $BF:B3BD  A9 00 02     LDA #$0200
//   $BF:B3C0  9D 8D 0F     STA $0F8D,X
//   $BF:B3C3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB3BB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB3BB_M0X0", 0xBFB3BB);

    KIT_BLOCK(0xBFB3BB, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB3BB, 0x82))); // $BF:B3BB  LDX $82
    kit_lda16(cpu, 0x0200);                                              // $BF:B3BD  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $BF:B3C0  STA $0F8D,X
    KIT_RTS(0xBFB3C3);                                                   // $BF:B3C3  RTS
}
