// Moves the sprite whose slot offset is in X on the horizontal axis by its speed
// through SignExtendPads (sprite_velocity.h); leaves X, Y and DP $2C alone.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: $BF:B0D6 $21 direct page, not absolute $0021 (shortest)
// free bytes: $BF:B0DC $20 direct page, not absolute $0020 (shortest)
// free bytes: $BF:B0E4 $22 direct page, not absolute $0022 (shortest)
// free bytes: $BF:B0EA $25 direct page, not absolute $0025 (shortest)
// free bytes: $BF:B0F0 $24 direct page, not absolute $0024 (shortest)
// free bytes: $BF:B0F8 $26 direct page, not absolute $0026 (shortest)
// stated at: $BF:B0D1 block
// stated at: $BF:B0D6 block
// stated at: $BF:B0E9 RTS
// stated at: $BF:B0EA block
// stated at: $BF:B0FD RTS
//
// precision: reconstructed
//
//   $BF:B0D1  BD 89 0E     LDA $0E89,X
//   $BF:B0D4  10 14        BPL $B0EA
//   $BF:B0D6  85 21        STA $21
//   $BF:B0D8  BD B9 0D     LDA $0DB9,X
//   $BF:B0DB  18           CLC
//   $BF:B0DC  65 20        ADC $20
//   $BF:B0DE  9D B9 0D     STA $0DB9,X
//   $BF:B0E1  BD 19 0B     LDA $0B19,X
//   $BF:B0E4  65 22        ADC $22
//   $BF:B0E6  9D 19 0B     STA $0B19,X
//   $BF:B0E9  60           RTS
//   $BF:B0EA  85 25        STA $25
//   $BF:B0EC  BD B9 0D     LDA $0DB9,X
//   $BF:B0EF  18           CLC
//   $BF:B0F0  65 24        ADC $24
//   $BF:B0F2  9D B9 0D     STA $0DB9,X
//   $BF:B0F5  BD 19 0B     LDA $0B19,X
//   $BF:B0F8  65 26        ADC $26
//   $BF:B0FA  9D 19 0B     STA $0B19,X
//   $BF:B0FD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB0D1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB0D1_M0X0", 0xBFB0D1);

    KIT_BLOCK(0xBFB0D1, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB0D1, 0x0E89))); // $BF:B0D1  LDA $0E89,X
    if (kit_branch(cpu, 0xBFB0D1, !cpu->flag_n)) goto block_B0EA;        // $BF:B0D4  BPL $B0EA

    KIT_BLOCK(0xBFB0D6, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB0D6, 0x21), cpu->a);                // $BF:B0D6  STA $21
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB0D6, 0x0DB9))); // $BF:B0D8  LDA $0DB9,X
    kit_clc(cpu);                                                        // $BF:B0DB  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB0D6, 0x20))); // $BF:B0DC  ADC $20
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), cpu->a);                       // $BF:B0DE  STA $0DB9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB0D6, 0x0B19))); // $BF:B0E1  LDA $0B19,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB0D6, 0x22)));        // $BF:B0E4  ADC $22
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:B0E6  STA $0B19,X
    KIT_RTS(0xBFB0E9);                                                   // $BF:B0E9  RTS

block_B0EA:
    KIT_BLOCK(0xBFB0EA, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB0EA, 0x25), cpu->a);                // $BF:B0EA  STA $25
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB0EA, 0x0DB9))); // $BF:B0EC  LDA $0DB9,X
    kit_clc(cpu);                                                        // $BF:B0EF  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB0EA, 0x24))); // $BF:B0F0  ADC $24
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), cpu->a);                       // $BF:B0F2  STA $0DB9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB0EA, 0x0B19))); // $BF:B0F5  LDA $0B19,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB0EA, 0x26)));        // $BF:B0F8  ADC $26
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:B0FA  STA $0B19,X
    KIT_RTS(0xBFB0FD);                                                   // $BF:B0FD  RTS
}
