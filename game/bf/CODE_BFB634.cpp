// Face left: sets bit 14 of the attribute word $0C69 of the hero in
// CurrentSpriteSlot; returns with X = the slot and A = the new word.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:B634 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:B634 block
// stated at: $BF:B63F RTS
//
// precision: reconstructed
//
//   $BF:B634  A6 82        LDX $82
//   $BF:B636  BD 69 0C     LDA $0C69,X
//   $BF:B639  09 00 40     ORA #$4000
//   $BF:B63C  9D 69 0C     STA $0C69,X
//   $BF:B63F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB634_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB634_M0X0", 0xBFB634);

    KIT_BLOCK(0xBFB634, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x09, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB634, 0x82))); // $BF:B634  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB634, 0x0C69))); // $BF:B636  LDA $0C69,X
    kit_ora16(cpu, 0x4000);                                              // $BF:B639  ORA #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:B63C  STA $0C69,X
    KIT_RTS(0xBFB63F);                                                   // $BF:B63F  RTS
}
