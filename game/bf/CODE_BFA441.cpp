// Stores $00E4 in the per-slot word $0B8D of the current hero (the value
// the drawing pass reads each frame; the dismount gives the hero the same
// value). Leaves X = CurrentSpriteSlot.
//
// Bytes reconstructed from the routine's step; the next routine at $A44A
// fixes the length.
//
// free bytes: $BF:A441 $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $BF:A441  A6 82        LDX $82
//   $BF:A443  A9 E4 00     LDA #$00E4
//   $BF:A446  9D 8D 0B     STA $0B8D,X
//   $BF:A449  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA441_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA441_M0X0", 0xBFA441);

    KIT_BLOCK(0xBFA441, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA441, 0x82))); // $BF:A441  LDX $82
    kit_lda16(cpu, 0x00E4);                                              // $BF:A443  LDA #$00E4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:A446  STA $0B8D,X
    KIT_RTS(0xBFA449);                                                   // $BF:A449  RTS
}
