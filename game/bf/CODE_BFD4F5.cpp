// Letter display state: park 16 pixels above the top edge (row $F000) in
// the home column (the home word's low byte as the pixel), state 4; RTL.
//
// free bytes: $BF:D4F5 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:D4F5 block
// stated at: $BF:D50D RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its return at $D50D fixes
// the instruction lengths.
//
//   $BF:D4F5  A6 82        LDX $82
//   $BF:D4F7  A9 00 F0     LDA #$F000
//   $BF:D4FA  9D C1 0B     STA $0BC1,X
//   $BF:D4FD  BD 75 13     LDA $1375,X
//   $BF:D500  EB           XBA
//   $BF:D501  29 00 FF     AND #$FF00
//   $BF:D504  9D 19 0B     STA $0B19,X
//   $BF:D507  A9 04 00     LDA #$0004
//   $BF:D50A  9D 29 10     STA $1029,X
//   $BF:D50D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD4F5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD4F5_M0X0", 0xBFD4F5);

    KIT_BLOCK(0xBFD4F5, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xBD, 0xEB, 0x29, 0x9D, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD4F5, 0x82))); // $BF:D4F5  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xF000);                                    // $BF:D4F7  LDA #$F000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:D4FA  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD4F5, 0x1375))); // $BF:D4FD  LDA $1375,X
    kit_xba<kNoFlags>(cpu);                                              // $BF:D500  XBA
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BF:D501  AND #$FF00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:D504  STA $0B19,X
    kit_lda16(cpu, 0x0004);                                              // $BF:D507  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:D50A  STA $1029,X
    KIT_RTL(0xBFD50D);                                                   // $BF:D50D  RTL
}
