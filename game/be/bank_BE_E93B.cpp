// Boss callback: sub-state $152D,X = 4, then A = $0199 and a tail jump to
// Anim_Start.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:E944-$E947 JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:E93B  A9 04 00     LDA #$0004
//   $BE:E93E  9D 2D 15     STA $152D,X
//   $BE:E941  A9 99 01     LDA #$0199
//   $BE:E944  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_E93B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_E93B_M0X0", 0xBEE93B);

    KIT_BLOCK(0xBEE93B, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, 0x0004);              // $BE:E93B  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a); // $BE:E93E  STA $152D,X
    kit_lda16(cpu, 0x0199);                        // $BE:E941  LDA #$0199
    KIT_JML(lbl::Anim_Start, 0xBEE944);            // $BE:E944  JML $BE:80AF
}
