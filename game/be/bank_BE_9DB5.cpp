// Script callback (state 9, animation 14): the hero's sprite (X as the call command leaves
// it) gets the horizontal speed and target speed $0400, vertical speed 0 and
// state $0009, then a long jump to Player_SetAnimation starts animation
// $000E; its RTL returns to the call command.
//
// Bytes reconstructed from the routine's steps; the long jump's address
// fixes the instruction lengths. One block.
//
// free bytes: none
// stated at: $BE:9DCA JML
//
// precision: reconstructed
//
//   $BE:9DB5  A9 00 04     LDA #$0400
//   $BE:9DB8  9D 89 0E     STA $0E89,X
//   $BE:9DBB  9D 25 0F     STA $0F25,X
//   $BE:9DBE  9E F1 0E     STZ $0EF1,X
//   $BE:9DC1  A9 09 00     LDA #$0009
//   $BE:9DC4  9D 29 10     STA $1029,X
//   $BE:9DC7  A9 0E 00     LDA #$000E
//   $BE:9DCA  5C A4 80 BE  JML $BE:80A4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_9DB5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_9DB5_M0X0", 0xBE9DB5);

    KIT_BLOCK(0xBE9DB5, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, 0x0400);              // $BE:9DB5  LDA #$0400
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a); // $BE:9DB8  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a); // $BE:9DBB  STA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);      // $BE:9DBE  STZ $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0009);              // $BE:9DC1  LDA #$0009
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $BE:9DC4  STA $1029,X
    kit_lda16(cpu, 0x000E);                        // $BE:9DC7  LDA #$000E
    KIT_JML(lbl::Player_SetAnimation, 0xBE9DCA);   // $BE:9DCA  JML $BE:80A4
}
