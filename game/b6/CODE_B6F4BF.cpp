// Millstone Toothrat, contact and position: the contact test on the fixed box of hitbox record $11
// (CODE_BFC707, its carry not looked at), then the sprite's position published in dp $DD (x) and
// $DF (y) for the level's display code. Returns X = the slot, A = y.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F4D3) fixes their length.
// free bytes: $B6:F4C6-$F4C7 LDX $82 direct page (shortest)
// free bytes: $B6:F4CB-$F4CC STA $DD direct page (shortest)
// free bytes: $B6:F4D0-$F4D1 STA $DF direct page (shortest)
//
// precision: reconstructed
//
//   $B6:F4BF  A9 11 00     LDA #$0011
//   $B6:F4C2  22 07 C7 BF  JSL $BF:C707
//   $B6:F4C6  A6 82        LDX $82
//   $B6:F4C8  BD 19 0B     LDA $0B19,X
//   $B6:F4CB  85 DD        STA $DD
//   $B6:F4CD  BD C1 0B     LDA $0BC1,X
//   $B6:F4D0  85 DF        STA $DF
//   $B6:F4D2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F4BF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F4BF_M0X0", 0xB6F4BF);

    KIT_BLOCK(0xB6F4BF, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0011);                                              // $B6:F4BF  LDA #$0011
    KIT_JSL(lbl::CODE_BFC707, 0xB6F4C2);                                 // $B6:F4C2  JSL $BF:C707

    KIT_BLOCK(0xB6F4C6, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x85, 0xBD, 0x85, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F4C6, 0x82))); // $B6:F4C6  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F4C6, 0x0B19))); // $B6:F4C8  LDA $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F4C6, 0xDD), cpu->a);                // $B6:F4CB  STA $DD
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F4C6, 0x0BC1)));  // $B6:F4CD  LDA $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F4C6, 0xDF), cpu->a);                // $B6:F4D0  STA $DF
    KIT_RTS(0xB6F4D2);                                                   // $B6:F4D2  RTS
}
