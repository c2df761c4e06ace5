// Moves the sprite whose slot offset is in X on the vertical axis by its speed
// through SignExtendPads (sprite_velocity.h); leaves X, Y and DP $2C alone.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: $BF:B103 $21 direct page, not absolute $0021 (shortest)
// free bytes: $BF:B109 $20 direct page, not absolute $0020 (shortest)
// free bytes: $BF:B111 $22 direct page, not absolute $0022 (shortest)
// free bytes: $BF:B117 $25 direct page, not absolute $0025 (shortest)
// free bytes: $BF:B11D $24 direct page, not absolute $0024 (shortest)
// free bytes: $BF:B125 $26 direct page, not absolute $0026 (shortest)
// stated at: $BF:B0FE block
// stated at: $BF:B103 block
// stated at: $BF:B116 RTS
// stated at: $BF:B117 block
// stated at: $BF:B12A RTS
//
// precision: reconstructed
//
//   $BF:B0FE  BD F1 0E     LDA $0EF1,X
//   $BF:B101  10 14        BPL $B117
//   $BF:B103  85 21        STA $21
//   $BF:B105  BD 21 0E     LDA $0E21,X
//   $BF:B108  18           CLC
//   $BF:B109  65 20        ADC $20
//   $BF:B10B  9D 21 0E     STA $0E21,X
//   $BF:B10E  BD C1 0B     LDA $0BC1,X
//   $BF:B111  65 22        ADC $22
//   $BF:B113  9D C1 0B     STA $0BC1,X
//   $BF:B116  60           RTS
//   $BF:B117  85 25        STA $25
//   $BF:B119  BD 21 0E     LDA $0E21,X
//   $BF:B11C  18           CLC
//   $BF:B11D  65 24        ADC $24
//   $BF:B11F  9D 21 0E     STA $0E21,X
//   $BF:B122  BD C1 0B     LDA $0BC1,X
//   $BF:B125  65 26        ADC $26
//   $BF:B127  9D C1 0B     STA $0BC1,X
//   $BF:B12A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB0FE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB0FE_M0X0", 0xBFB0FE);

    KIT_BLOCK(0xBFB0FE, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB0FE, 0x0EF1))); // $BF:B0FE  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFB0FE, !cpu->flag_n)) goto block_B117;        // $BF:B101  BPL $B117

    KIT_BLOCK(0xBFB103, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB103, 0x21), cpu->a);                // $BF:B103  STA $21
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB103, 0x0E21))); // $BF:B105  LDA $0E21,X
    kit_clc(cpu);                                                        // $BF:B108  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB103, 0x20))); // $BF:B109  ADC $20
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), cpu->a);                       // $BF:B10B  STA $0E21,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB103, 0x0BC1))); // $BF:B10E  LDA $0BC1,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB103, 0x22)));        // $BF:B111  ADC $22
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:B113  STA $0BC1,X
    KIT_RTS(0xBFB116);                                                   // $BF:B116  RTS

block_B117:
    KIT_BLOCK(0xBFB117, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB117, 0x25), cpu->a);                // $BF:B117  STA $25
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB117, 0x0E21))); // $BF:B119  LDA $0E21,X
    kit_clc(cpu);                                                        // $BF:B11C  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB117, 0x24))); // $BF:B11D  ADC $24
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), cpu->a);                       // $BF:B11F  STA $0E21,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB117, 0x0BC1))); // $BF:B122  LDA $0BC1,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB117, 0x26)));        // $BF:B125  ADC $26
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:B127  STA $0BC1,X
    KIT_RTS(0xBFB12A);                                                   // $BF:B12A  RTS
}
