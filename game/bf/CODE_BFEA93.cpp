// Rider-left test of the platform: when its ride history shows a hero two
// frames ago and none since (bits 15-13 = 001) the landing lock timer $11D5
// is set to 6, whatever it held.
//
// stated at: $BF:EA93 block
// stated at: $BF:EAA0 block
// stated at: $BF:EAA1 block
//
// precision: instruction
//
//   $BF:EA93  A6 82        LDX $82
//   $BF:EA95  BD 71 12     LDA $1271,X
//   $BF:EA98  29 00 E0     AND #$E000
//   $BF:EA9B  C9 00 20     CMP #$2000
//   $BF:EA9E  F0 01        BEQ $EAA1
//   $BF:EAA0  60           RTS
//   $BF:EAA1  A9 06 00     LDA #$0006
//   $BF:EAA4  9D D5 11     STA $11D5,X
//   $BF:EAA7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEA93_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEA93_M0X0", 0xBFEA93);

    KIT_BLOCK(0xBFEA93, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEA93, 0x82))); // $BF:EA93  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEA93, 0x1271))); // $BF:EA95  LDA $1271,X
    kit_and16<kNoFlags>(cpu, 0xE000);                                    // $BF:EA98  AND #$E000
    kit_cmp16(cpu, 0x2000);                                              // $BF:EA9B  CMP #$2000
    if (kit_branch(cpu, 0xBFEA93, cpu->flag_z)) goto block_EAA1;         // $BF:EA9E  BEQ $EAA1

    KIT_BLOCK(0xBFEAA0, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFEAA0);                                                   // $BF:EAA0  RTS

block_EAA1:
    KIT_BLOCK(0xBFEAA1, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x60}));
    kit_lda16(cpu, 0x0006);                                              // $BF:EAA1  LDA #$0006
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), cpu->a);                       // $BF:EAA4  STA $11D5,X
    KIT_RTS(0xBFEAA7);                                                   // $BF:EAA7  RTS
}
