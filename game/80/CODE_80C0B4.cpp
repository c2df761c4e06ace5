// Mode 7 map writer: a rectangle of bytes into the low bytes of VRAM words,
// rows 128 words apart.
// extent: $80:C0B4-$C0F7, the routine's stated addresses, up to the next label CODE_80C0F8
// stated at: $80:C0B4 block
// stated at: $80:C0B4 STA
// stated at: $80:C0CA block
// stated at: $80:C0CA LDA
// stated at: $80:C0D5 block
// stated at: $80:C0D5 SEP
// stated at: $80:C0E2 block
// stated at: $80:C0E2 LDA
// stated at: $80:C0EE block
// stated at: $80:C0EE SEP
// stated at: $80:C0F7 RTS
//
// precision: instruction
//
//   $80:C0B4  85 4E        STA $4E  // cycles 40
//   $80:C0B6  86 50        STX $50
//   $80:C0B8  64 53        STZ $53
//   $80:C0BA  E2 20        SEP #$20
//   $80:C0BC  9C 15 21     STZ $2115
//   $80:C0BF  C2 20        REP #$20
//   $80:C0C1  A0 00 00     LDY #$0000
//   $80:C0C4  B7 4E        LDA [$4E],Y
//   $80:C0C6  85 52        STA $52
//   $80:C0C8  C8           INY
//   $80:C0C9  C8           INY
//   $80:C0CA  A5 4C        LDA $4C  // cycles 18
//   $80:C0CC  8D 16 21     STA $2116
//   $80:C0CF  A5 52        LDA $52
//   $80:C0D1  29 FF 00     AND #$00FF
//   $80:C0D4  AA           TAX
//   $80:C0D5  E2 20        SEP #$20  // cycles 22
//   $80:C0D7  B7 4E        LDA [$4E],Y
//   $80:C0D9  8D 18 21     STA $2118
//   $80:C0DC  C2 20        REP #$20
//   $80:C0DE  C8           INY
//   $80:C0DF  CA           DEX
//   $80:C0E0  D0 F3        BNE $C0D5
//   $80:C0E2  A5 4C        LDA $4C  // cycles 22
//   $80:C0E4  18           CLC
//   $80:C0E5  69 80 00     ADC #$0080
//   $80:C0E8  85 4C        STA $4C
//   $80:C0EA  C6 53        DEC $53
//   $80:C0EC  D0 DC        BNE $C0CA
//   $80:C0EE  E2 20        SEP #$20  // cycles 18
//   $80:C0F0  A9 80        LDA #$80
//   $80:C0F2  8D 15 21     STA $2115
//   $80:C0F5  C2 20        REP #$20
//   $80:C0F7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C0B4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C0B4_M0X0", 0x80C0B4);

    KIT_BLOCK(0x80C0B4, kit_cycles(kW16, kW16, {0x85, 0x86, 0x64, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x85, 0xC8, 0xC8}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C0B4, 0x4E), cpu->a);                // $80:C0B4  STA $4E
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C0B4, 0x50), cpu->x);                // $80:C0B6  STX $50
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C0B4, 0x53), 0);                     // $80:C0B8  STZ $53
    kit_sep(cpu, 0x20);                                                  // $80:C0BA  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2115), 0);                               // $80:C0BC  STZ $2115
    kit_rep(cpu, 0x20);                                                  // $80:C0BF  REP #$20
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:C0C1  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x80C0B4, 0x4E))); // $80:C0C4  LDA [$4E],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C0B4, 0x52), cpu->a);                // $80:C0C6  STA $52
    kit_iny16<kNoFlags>(cpu);                                            // $80:C0C8  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:C0C9  INY

block_C0CA:
    KIT_BLOCK(0x80C0CA, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0xA5, 0x29, 0xAA}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C0CA, 0x4C))); // $80:C0CA  LDA $4C
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:C0CC  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C0CA, 0x52))); // $80:C0CF  LDA $52
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:C0D1  AND #$00FF
    kit_tax16(cpu);                                                      // $80:C0D4  TAX

block_C0D5:
    KIT_BLOCK(0x80C0D5, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xB7, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xC8, 0xCA, 0xD0}));
    kit_sep(cpu, 0x20);                                                  // $80:C0D5  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x80C0D5, 0x4E))); // $80:C0D7  LDA [$4E],Y
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                          // $80:C0D9  STA $2118
    kit_rep(cpu, 0x20);                                                  // $80:C0DC  REP #$20
    kit_iny16<kNoFlags>(cpu);                                            // $80:C0DE  INY
    kit_dex16(cpu);                                                      // $80:C0DF  DEX
    if (kit_branch(cpu, 0x80C0D5, !cpu->flag_z)) goto block_C0D5;        // $80:C0E0  BNE $C0D5

    KIT_BLOCK(0x80C0E2, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85, 0xC6, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C0E2, 0x4C))); // $80:C0E2  LDA $4C
    kit_clc(cpu);                                                        // $80:C0E4  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0080);                             // $80:C0E5  ADC #$0080
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C0E2, 0x4C), cpu->a);                // $80:C0E8  STA $4C
    kit_dec16(cpu, kit_dp_c(cpu, 0x80C0E2, 0x53));                       // $80:C0EA  DEC $53
    if (kit_branch(cpu, 0x80C0E2, !cpu->flag_z)) goto block_C0CA;        // $80:C0EC  BNE $C0CA

    KIT_BLOCK(0x80C0EE, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                                  // $80:C0EE  SEP #$20
    kit_lda8(cpu, 0x80);                                                 // $80:C0F0  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2115), cpu->a);                          // $80:C0F2  STA $2115
    kit_rep(cpu, 0x20);                                                  // $80:C0F5  REP #$20
    KIT_RTS(0x80C0F7);                                                   // $80:C0F7  RTS
}
