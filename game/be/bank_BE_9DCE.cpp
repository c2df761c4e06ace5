// Script callback (state $39, animation 15): the hero's sprite (X as the call command leaves
// it) gets the horizontal speed and target speed $0400, vertical speed 0 and
// state $0039, then a long jump to Player_SetAnimation starts animation
// $000F; its RTL returns to the call command.
//
// Bytes reconstructed from the routine's steps; the long jump's address
// fixes the instruction lengths. One block.
//
// free bytes: none
// stated at: $BE:9DE3 JML
//
// precision: reconstructed
//
//   $BE:9DCE  A9 00 04     LDA #$0400
//   $BE:9DD1  9D 89 0E     STA $0E89,X
//   $BE:9DD4  9D 25 0F     STA $0F25,X
//   $BE:9DD7  9E F1 0E     STZ $0EF1,X
//   $BE:9DDA  A9 39 00     LDA #$0039
//   $BE:9DDD  9D 29 10     STA $1029,X
//   $BE:9DE0  A9 0F 00     LDA #$000F
//   $BE:9DE3  5C A4 80 BE  JML $BE:80A4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_9DCE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_9DCE_M0X0", 0xBE9DCE);

    KIT_BLOCK(0xBE9DCE, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, 0x0400);              // $BE:9DCE  LDA #$0400
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a); // $BE:9DD1  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a); // $BE:9DD4  STA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);      // $BE:9DD7  STZ $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0039);              // $BE:9DDA  LDA #$0039
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $BE:9DDD  STA $1029,X
    kit_lda16(cpu, 0x000F);                        // $BE:9DE0  LDA #$000F
    KIT_JML(lbl::Player_SetAnimation, 0xBE9DE3);   // $BE:9DE3  JML $BE:80A4
}
