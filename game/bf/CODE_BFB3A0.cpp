// Up handler: the hero's Y target speed $0F8D becomes $0300 (3.0 up); when bit
// 10 of LevelFlags is set it is loaded again and raised by $0100 (CLC, ADC) to
// $0400.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:B3A0-$B3BA, up to the next label CODE_BFB3BB
// free bytes: $BF:B3AB AND #$0400 for "LevelFlags AND $0400" (mnemonic)
//
// precision: reconstructed
//
//   $BF:B3A0  A6 82        LDX $82
//   $BF:B3A2  A9 00 03     LDA #$0300
//   $BF:B3A5  9D 8D 0F     STA $0F8D,X
//   $BF:B3A8  AD 15 1E     LDA $1E15
//   $BF:B3AB  29 00 04     AND #$0400
//   $BF:B3AE  F0 0A        BEQ $B3BA
//   $BF:B3B0  BD 8D 0F     LDA $0F8D,X
//   $BF:B3B3  18           CLC
//   $BF:B3B4  69 00 01     ADC #$0100
//   $BF:B3B7  9D 8D 0F     STA $0F8D,X
//   $BF:B3BA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB3A0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB3A0_M0X0", 0xBFB3A0);

    KIT_BLOCK(0xBFB3A0, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xAD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB3A0, 0x82))); // $BF:B3A0  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0300);                                    // $BF:B3A2  LDA #$0300
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $BF:B3A5  STA $0F8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $BF:B3A8  LDA $1E15
    kit_and16(cpu, 0x0400);                                              // $BF:B3AB  AND #$0400
    if (kit_branch(cpu, 0xBFB3A0, cpu->flag_z)) goto block_B3BA;         // $BF:B3AE  BEQ $B3BA

    KIT_BLOCK(0xBFB3B0, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB3B0, 0x0F8D))); // $BF:B3B0  LDA $0F8D,X
    kit_clc(cpu);                                                        // $BF:B3B3  CLC
    kit_adc16(cpu, 0x0100);                                              // $BF:B3B4  ADC #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $BF:B3B7  STA $0F8D,X

block_B3BA:
    KIT_BLOCK(0xBFB3BA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB3BA);                                                   // $BF:B3BA  RTS
}
