// Left handler: the hero's X target speed $0F25 becomes $FE00 (2.0 left).
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:B5D1-$B5D9, up to the next label CODE_BFB5DA
// free bytes: none
//
// precision: reconstructed
//
//   $BF:B5D1  A6 82        LDX $82
//   $BF:B5D3  A9 00 FE     LDA #$FE00
//   $BF:B5D6  9D 25 0F     STA $0F25,X
//   $BF:B5D9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB5D1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB5D1_M0X0", 0xBFB5D1);

    KIT_BLOCK(0xBFB5D1, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB5D1, 0x82))); // $BF:B5D1  LDX $82
    kit_lda16(cpu, 0xFE00);                                              // $BF:B5D3  LDA #$FE00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:B5D6  STA $0F25,X
    KIT_RTS(0xBFB5D9);                                                   // $BF:B5D9  RTS
}
