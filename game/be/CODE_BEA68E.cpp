// Script callback launching the hero: upward speed $0700 ($0EF1,X) and the
// target horizontal speed $0400 ($0F25,X, toward increasing x whatever the
// facing); for a player-driven hero (bit 15 of $1271,X clear) also the
// take-off signal, bit 12 of GameStateFlags.
//
// Bytes reconstructed from the routine's steps; the RTL at $BE:A6A8 fixes
// their length.
//
// free bytes: none
// stated at: $BE:A6A8 RTL
//
// precision: reconstructed
//
//   $BE:A68E  A9 00 07     LDA #$0700
//   $BE:A691  9D F1 0E     STA $0EF1,X
//   $BE:A694  A9 00 04     LDA #$0400
//   $BE:A697  9D 25 0F     STA $0F25,X
//   $BE:A69A  BD 71 12     LDA $1271,X
//   $BE:A69D  30 09        BMI $A6A8
//   $BE:A69F  AD 79 05     LDA $0579
//   $BE:A6A2  09 00 10     ORA #$1000
//   $BE:A6A5  8D 79 05     STA $0579
//   $BE:A6A8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEA68E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEA68E_M0X0", 0xBEA68E);

    KIT_BLOCK(0xBEA68E, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0xBD, 0x30}));
    kit_lda16<kNoFlags>(cpu, 0x0700);                                   // $BE:A68E  LDA #$0700
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                      // $BE:A691  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0400);                                   // $BE:A694  LDA #$0400
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                      // $BE:A697  STA $0F25,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEA68E, 0x1271))); // $BE:A69A  LDA $1271,X
    if (kit_branch(cpu, 0xBEA68E, cpu->flag_n)) goto block_A6A8;        // $BE:A69D  BMI $A6A8

    KIT_BLOCK(0xBEA69F, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));      // $BE:A69F  LDA $0579
    kit_ora16(cpu, 0x1000);                                             // $BE:A6A2  ORA #$1000
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                        // $BE:A6A5  STA $0579

block_A6A8:
    KIT_BLOCK(0xBEA6A8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA6A8);                                                  // $BE:A6A8  RTL
}
