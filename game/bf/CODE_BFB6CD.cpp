// Fixed rightward target speed: $0F25 of the hero becomes $0200, raised by
// $0100 to $0300 when bit 10 of LevelFlags ($1E15) is set. The facing is
// not touched.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:B6CD $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:B6CD block
// stated at: $BF:B6DD block
//
// precision: reconstructed
//
//   $BF:B6CD  A6 82        LDX $82
//   $BF:B6CF  A9 00 02     LDA #$0200
//   $BF:B6D2  9D 25 0F     STA $0F25,X
//   $BF:B6D5  AD 15 1E     LDA $1E15
//   $BF:B6D8  29 00 04     AND #$0400
//   $BF:B6DB  F0 0A        BEQ $B6E7
//   $BF:B6DD  BD 25 0F     LDA $0F25,X
//   $BF:B6E0  18           CLC
//   $BF:B6E1  69 00 01     ADC #$0100
//   $BF:B6E4  9D 25 0F     STA $0F25,X
//   $BF:B6E7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB6CD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB6CD_M0X0", 0xBFB6CD);

    KIT_BLOCK(0xBFB6CD, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xAD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB6CD, 0x82))); // $BF:B6CD  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $BF:B6CF  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:B6D2  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $BF:B6D5  LDA $1E15
    kit_and16(cpu, 0x0400);                                              // $BF:B6D8  AND #$0400
    if (kit_branch(cpu, 0xBFB6CD, cpu->flag_z)) goto block_B6E7;         // $BF:B6DB  BEQ $B6E7

    KIT_BLOCK(0xBFB6DD, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB6DD, 0x0F25))); // $BF:B6DD  LDA $0F25,X
    kit_clc(cpu);                                                        // $BF:B6E0  CLC
    kit_adc16(cpu, 0x0100);                                              // $BF:B6E1  ADC #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:B6E4  STA $0F25,X

block_B6E7:
    KIT_BLOCK(0xBFB6E7, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB6E7);                                                   // $BF:B6E7  RTS
}
