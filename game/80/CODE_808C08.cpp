// VBlank work of two level handlers: unless the game-flow step word is
// $8200 or $821A, the first line count of the HDMA table at $1B41 becomes
// 1 or 2 by bit 0 of dp $2A, and a pending colour buffer ($1E01 non-zero)
// goes by DMA channel 4 into CGRAM colours 16-127 ($1E01 cleared); then,
// when bit 0 of $1DF1 is set, $1DF5 + camera x goes into the data words of
// the first five entries of the scroll table at $0697.
//
// Bytes reconstructed from the routine's steps; its block addresses fix
// the instruction lengths.
//
// free bytes: $80:8C15 $2A direct page, not absolute $002A (shortest)
// extent: $80:8C08-$8C6B, the routine's stated addresses, up to the next label CODE_808C6C
// stated at: $80:8C08 block
// stated at: $80:8C10 block
// stated at: $80:8C15 block
// stated at: $80:8C23 block
// stated at: $80:8C4F block
// stated at: $80:8C55 block
// stated at: $80:8C6B block
// stated at: $80:8C6B RTS
//
// precision: reconstructed
//
//   $80:8C08  AD 08 05     LDA $0508
//   $80:8C0B  C9 00 82     CMP #$8200
//   $80:8C0E  F0 3F        BEQ $8C4F
//   $80:8C10  C9 1A 82     CMP #$821A
//   $80:8C13  F0 3A        BEQ $8C4F
//   $80:8C15  A5 2A        LDA $2A
//   $80:8C17  29 01 00     AND #$0001
//   $80:8C1A  1A           INC A
//   $80:8C1B  8D 41 1B     STA $1B41
//   $80:8C1E  AD 01 1E     LDA $1E01
//   $80:8C21  F0 2C        BEQ $8C4F
//   $80:8C23  E2 20        SEP #$20
//   $80:8C25  A9 10        LDA #$10
//   $80:8C27  8D 21 21     STA $2121
//   $80:8C2A  C2 20        REP #$20
//   $80:8C2C  A9 00 00     LDA #$0000
//   $80:8C2F  8D 42 43     STA $4342
//   $80:8C32  A9 E0 00     LDA #$00E0
//   $80:8C35  8D 45 43     STA $4345
//   $80:8C38  A9 00 22     LDA #$2200
//   $80:8C3B  8D 40 43     STA $4340
//   $80:8C3E  E2 20        SEP #$20
//   $80:8C40  A9 7F        LDA #$7F
//   $80:8C42  8D 44 43     STA $4344
//   $80:8C45  A9 10        LDA #$10
//   $80:8C47  8D 0B 42     STA $420B
//   $80:8C4A  C2 20        REP #$20
//   $80:8C4C  9C 01 1E     STZ $1E01
//   $80:8C4F  AD F1 1D     LDA $1DF1
//   $80:8C52  4A           LSR A
//   $80:8C53  90 16        BCC $8C6B
//   $80:8C55  AD F5 1D     LDA $1DF5
//   $80:8C58  18           CLC
//   $80:8C59  6D 8B 08     ADC $088B
//   $80:8C5C  8D 98 06     STA $0698
//   $80:8C5F  8D 9B 06     STA $069B
//   $80:8C62  8D 9E 06     STA $069E
//   $80:8C65  8D A1 06     STA $06A1
//   $80:8C68  8D A4 06     STA $06A4
//   $80:8C6B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808C08_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808C08_M0X0", 0x808C08);

    KIT_BLOCK(0x808C08, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0508)));       // $80:8C08  LDA $0508
    kit_cmp16<kFlagZ>(cpu, 0x8200);                                      // $80:8C0B  CMP #$8200
    if (kit_branch(cpu, 0x808C08, cpu->flag_z)) goto block_8C4F;         // $80:8C0E  BEQ $8C4F

    KIT_BLOCK(0x808C10, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x821A);                             // $80:8C10  CMP #$821A
    if (kit_branch(cpu, 0x808C10, cpu->flag_z)) goto block_8C4F;         // $80:8C13  BEQ $8C4F

    KIT_BLOCK(0x808C15, kit_cycles(kW16, kW16, {0xA5, 0x29, 0x1A, 0x8D, 0xAD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808C15, 0x2A))); // $80:8C15  LDA $2A
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $80:8C17  AND #$0001
    kit_inc_a16<kNoFlags>(cpu);                                          // $80:8C1A  INC A
    kit_wr16(cpu, kit_abs(cpu, 0x1B41), cpu->a);                         // $80:8C1B  STA $1B41
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E01)));                 // $80:8C1E  LDA $1E01
    if (kit_branch(cpu, 0x808C15, cpu->flag_z)) goto block_8C4F;         // $80:8C21  BEQ $8C4F

    KIT_BLOCK(0x808C23, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x9C}));
    kit_sep(cpu, 0x20);                                                  // $80:8C23  SEP #$20
    kit_lda8(cpu, 0x10);                                                 // $80:8C25  LDA #$10
    kit_wr8(cpu, kit_abs(cpu, 0x2121), cpu->a);                          // $80:8C27  STA $2121
    kit_rep(cpu, 0x20);                                                  // $80:8C2A  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:8C2C  LDA #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x4342), cpu->a);                         // $80:8C2F  STA $4342
    kit_lda16<kNoFlags>(cpu, 0x00E0);                                    // $80:8C32  LDA #$00E0
    kit_wr16(cpu, kit_abs(cpu, 0x4345), cpu->a);                         // $80:8C35  STA $4345
    kit_lda16(cpu, 0x2200);                                              // $80:8C38  LDA #$2200
    kit_wr16(cpu, kit_abs(cpu, 0x4340), cpu->a);                         // $80:8C3B  STA $4340
    kit_sep(cpu, 0x20);                                                  // $80:8C3E  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x7F);                                       // $80:8C40  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4344), cpu->a);                          // $80:8C42  STA $4344
    kit_lda8(cpu, 0x10);                                                 // $80:8C45  LDA #$10
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $80:8C47  STA $420B
    kit_rep(cpu, 0x20);                                                  // $80:8C4A  REP #$20
    kit_wr16(cpu, kit_abs(cpu, 0x1E01), 0);                              // $80:8C4C  STZ $1E01

block_8C4F:
    KIT_BLOCK(0x808C4F, kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));       // $80:8C4F  LDA $1DF1
    kit_lsr_a16(cpu);                                                    // $80:8C52  LSR A
    if (kit_branch(cpu, 0x808C4F, !cpu->flag_c)) goto block_8C6B;        // $80:8C53  BCC $8C6B

    KIT_BLOCK(0x808C55, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x6D, 0x8D, 0x8D, 0x8D, 0x8D, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF5)));       // $80:8C55  LDA $1DF5
    kit_clc(cpu);                                                        // $80:8C58  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $80:8C59  ADC $088B
    kit_wr16(cpu, kit_abs(cpu, 0x0698), cpu->a);                         // $80:8C5C  STA $0698
    kit_wr16(cpu, kit_abs(cpu, 0x069B), cpu->a);                         // $80:8C5F  STA $069B
    kit_wr16(cpu, kit_abs(cpu, 0x069E), cpu->a);                         // $80:8C62  STA $069E
    kit_wr16(cpu, kit_abs(cpu, 0x06A1), cpu->a);                         // $80:8C65  STA $06A1
    kit_wr16(cpu, kit_abs(cpu, 0x06A4), cpu->a);                         // $80:8C68  STA $06A4

block_8C6B:
    KIT_BLOCK(0x808C6B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x808C6B);                                                   // $80:8C6B  RTS
}
