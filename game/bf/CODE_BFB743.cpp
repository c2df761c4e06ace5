// Face right: clears bit 14 of the attribute word $0C69 of the hero in
// CurrentSpriteSlot.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:B743 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:B743 block
//
// precision: reconstructed
//
//   $BF:B743  A6 82        LDX $82
//   $BF:B745  BD 69 0C     LDA $0C69,X
//   $BF:B748  29 FF BF     AND #$BFFF
//   $BF:B74B  9D 69 0C     STA $0C69,X
//   $BF:B74E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB743_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB743_M0X0", 0xBFB743);

    KIT_BLOCK(0xBFB743, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB743, 0x82))); // $BF:B743  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB743, 0x0C69))); // $BF:B745  LDA $0C69,X
    kit_and16(cpu, 0xBFFF);                                              // $BF:B748  AND #$BFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:B74B  STA $0C69,X
    KIT_RTS(0xBFB74E);                                                   // $BF:B74E  RTS
}
