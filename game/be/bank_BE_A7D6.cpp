// Script callback sending the hero upward: vertical speed $0700 ($0EF1,X,
// replaced), and for a player-driven hero (bit 15 of $1271,X clear) the
// take-off signal: bit 12 of GameStateFlags set, the other bits kept (the
// next sprite pass clears it).
//
// Bytes reconstructed from the routine's steps; the family's addresses
// (five routines back to back at $BE:A7C1-$BE:A814) fix their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:A7D6  A9 00 07     LDA #$0700
//   $BE:A7D9  9D F1 0E     STA $0EF1,X
//   $BE:A7DC  BD 71 12     LDA $1271,X
//   $BE:A7DF  30 09        BMI $A7EA
//   $BE:A7E1  AD 79 05     LDA $0579
//   $BE:A7E4  09 00 10     ORA #$1000
//   $BE:A7E7  8D 79 05     STA $0579
//   $BE:A7EA  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_A7D6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_A7D6_M0X0", 0xBEA7D6);

    KIT_BLOCK(0xBEA7D6, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0x30}));
    kit_lda16<kNoFlags>(cpu, 0x0700);                                   // $BE:A7D6  LDA #$0700
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                      // $BE:A7D9  STA $0EF1,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA7D6, 0x1271))); // $BE:A7DC  LDA $1271,X
    if (kit_branch(cpu, 0xBEA7D6, cpu->flag_n)) goto block_A7EA;        // $BE:A7DF  BMI $A7EA

    KIT_BLOCK(0xBEA7E1, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));      // $BE:A7E1  LDA $0579
    kit_ora16(cpu, 0x1000);                                             // $BE:A7E4  ORA #$1000
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                        // $BE:A7E7  STA $0579

block_A7EA:
    KIT_BLOCK(0xBEA7EA, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA7EA);                                                  // $BE:A7EA  RTL
}
