// Minecart: the rider leaps out: the hero's side of it (CODE_BFBB05, which
// reads the first rider word), then the cart's state 2, both rider words 0
// and sound $5F (CODE_B6A241).
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: $B6:A1F7 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:A1F3 block
// stated at: $B6:A1F3 JSL CODE_BFBB05
// stated at: $B6:A1F7 block
// stated at: $B6:A205 JSR CODE_B6A241
// stated at: $B6:A208 block
// stated at: $B6:A208 RTS
//
// precision: reconstructed
//
//   $B6:A1F3  22 05 BB BF  JSL $BF:BB05
//   $B6:A1F7  A6 82        LDX $82
//   $B6:A1F9  A9 02 00     LDA #$0002
//   $B6:A1FC  9D 29 10     STA $1029,X
//   $B6:A1FF  9E 75 13     STZ $1375,X
//   $B6:A202  9E E9 13     STZ $13E9,X
//   $B6:A205  20 41 A2     JSR $A241
//   $B6:A208  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A1F3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A1F3_M0X0", 0xB6A1F3);

    KIT_BLOCK(0xB6A1F3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFBB05, 0xB6A1F3);                                 // $B6:A1F3  JSL $BF:BB05

    KIT_BLOCK(0xB6A1F7, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0x9E, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A1F7, 0x82))); // $B6:A1F7  LDX $82
    kit_lda16(cpu, 0x0002);                                              // $B6:A1F9  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:A1FC  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                            // $B6:A1FF  STZ $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:A202  STZ $13E9,X
    KIT_JSR(lbl::CODE_B6A241, 0xB6A205);                                 // $B6:A205  JSR $A241

    KIT_BLOCK(0xB6A208, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6A208);                                                   // $B6:A208  RTS
}
