// Script callback, normal animation rate: $1139,X = $0100; the state word
// $1029,X becomes 0 only while bit 15 of $1271,X is clear.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length: the test of bit 15 is the load's sign.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:B224  A9 00 01     LDA #$0100
//   $BE:B227  9D 39 11     STA $1139,X
//   $BE:B22A  BD 71 12     LDA $1271,X
//   $BE:B22D  30 03        BMI $B232
//   $BE:B22F  9E 29 10     STZ $1029,X
//   $BE:B232  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEB224_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEB224_M0X0", 0xBEB224);

    KIT_BLOCK(0xBEB224, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0x30}));
    kit_lda16<kNoFlags>(cpu, 0x0100);                                   // $BE:B224  LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                      // $BE:B227  STA $1139,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEB224, 0x1271))); // $BE:B22A  LDA $1271,X
    if (kit_branch(cpu, 0xBEB224, cpu->flag_n)) goto block_B232;        // $BE:B22D  BMI $B232

    KIT_BLOCK(0xBEB22F, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                           // $BE:B22F  STZ $1029,X

block_B232:
    KIT_BLOCK(0xBEB232, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEB232);                                                  // $BE:B232  RTL
}
