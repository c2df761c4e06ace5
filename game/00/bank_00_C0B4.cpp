// The Mode 7 map writer run from bank $00 at start-up: the steps of
// CODE_80C0B4 at bank-$00 addresses, 8 master clocks per cycle.
//
// precision: instruction
// listing: same bytes as CODE_80C0B4 at bank $00
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_00_C0B4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_00_C0B4_M0X0", 0x00C0B4);

    KIT_BLOCK(0x00C0B4, kit_cycles(kW16, kW16, {0x85, 0x86, 0x64, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x85, 0xC8, 0xC8}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x00C0B4, 0x4E), cpu->a);                // $00:C0B4  STA $4E
    kit_wr16(cpu, kit_dp_c(cpu, 0x00C0B4, 0x50), cpu->x);                // $00:C0B6  STX $50
    kit_wr16(cpu, kit_dp_c(cpu, 0x00C0B4, 0x53), 0);                     // $00:C0B8  STZ $53
    kit_sep(cpu, 0x20);                                                  // $00:C0BA  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2115), 0);                               // $00:C0BC  STZ $2115
    kit_rep(cpu, 0x20);                                                  // $00:C0BF  REP #$20
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $00:C0C1  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x00C0B4, 0x4E))); // $00:C0C4  LDA [$4E],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0x00C0B4, 0x52), cpu->a);                // $00:C0C6  STA $52
    kit_iny16<kNoFlags>(cpu);                                            // $00:C0C8  INY
    kit_iny16<kNoFlags>(cpu);                                            // $00:C0C9  INY

block_C0CA:
    KIT_BLOCK(0x00C0CA, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0xA5, 0x29, 0xAA}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x00C0CA, 0x4C))); // $00:C0CA  LDA $4C
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $00:C0CC  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x00C0CA, 0x52))); // $00:C0CF  LDA $52
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $00:C0D1  AND #$00FF
    kit_tax16(cpu);                                                      // $00:C0D4  TAX

block_C0D5:
    KIT_BLOCK(0x00C0D5, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xB7, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xC8, 0xCA, 0xD0}));
    kit_sep(cpu, 0x20);                                                  // $00:C0D5  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x00C0D5, 0x4E))); // $00:C0D7  LDA [$4E],Y
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                          // $00:C0D9  STA $2118
    kit_rep(cpu, 0x20);                                                  // $00:C0DC  REP #$20
    kit_iny16<kNoFlags>(cpu);                                            // $00:C0DE  INY
    kit_dex16(cpu);                                                      // $00:C0DF  DEX
    if (kit_branch(cpu, 0x00C0D5, !cpu->flag_z)) goto block_C0D5;        // $00:C0E0  BNE $C0D5

    KIT_BLOCK(0x00C0E2, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85, 0xC6, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x00C0E2, 0x4C))); // $00:C0E2  LDA $4C
    kit_clc(cpu);                                                        // $00:C0E4  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0080);                             // $00:C0E5  ADC #$0080
    kit_wr16(cpu, kit_dp_c(cpu, 0x00C0E2, 0x4C), cpu->a);                // $00:C0E8  STA $4C
    kit_dec16(cpu, kit_dp_c(cpu, 0x00C0E2, 0x53));                       // $00:C0EA  DEC $53
    if (kit_branch(cpu, 0x00C0E2, !cpu->flag_z)) goto block_C0CA;        // $00:C0EC  BNE $C0CA

    KIT_BLOCK(0x00C0EE, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                                  // $00:C0EE  SEP #$20
    kit_lda8(cpu, 0x80);                                                 // $00:C0F0  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2115), cpu->a);                          // $00:C0F2  STA $2115
    kit_rep(cpu, 0x20);                                                  // $00:C0F5  REP #$20
    KIT_RTS(0x00C0F7);                                                   // $00:C0F7  RTS
}
