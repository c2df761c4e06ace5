// Fixed rightward target speed $0200 in $0F25 of the hero; the facing is not
// touched.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:B6E8 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:B6E8 block
//
// precision: reconstructed
//
//   $BF:B6E8  A6 82        LDX $82
//   $BF:B6EA  A9 00 02     LDA #$0200
//   $BF:B6ED  9D 25 0F     STA $0F25,X
//   $BF:B6F0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB6E8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB6E8_M0X0", 0xBFB6E8);

    KIT_BLOCK(0xBFB6E8, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB6E8, 0x82))); // $BF:B6E8  LDX $82
    kit_lda16(cpu, 0x0200);                                              // $BF:B6EA  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:B6ED  STA $0F25,X
    KIT_RTS(0xBFB6F0);                                                   // $BF:B6F0  RTS
}
