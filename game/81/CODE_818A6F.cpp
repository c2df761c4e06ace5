// Uploads the main layer's tilemap row in the vertical blank: when the
// camera has entered another 8-pixel row since $08A7, records it there and
// takes the row at camera y (moving up, $1A5B negative) or camera y + $00E0;
// address = 32 x tile row + TilemapVramBase, kept in dp $4C. Copies the row
// ring's first half ($08AD) there and its second half ($08ED) to the address
// + $0400, each by DMA on channel 0; VMAIN must hold $80. Otherwise returns
// at once, writing nothing.
//
// stated at: $81:8A6F block
// stated at: $81:8A7A block
// stated at: $81:8A7B block
// stated at: $81:8A83 block
// stated at: $81:8A88 block
// stated at: $81:8A8F block
// stated at: $81:8AE8 RTL
//
// precision: instruction
//
//   $81:8A6F  AD 95 08     LDA $0895  // cycles 15
//   $81:8A72  29 F8 FF     AND #$FFF8
//   $81:8A75  CD A7 08     CMP $08A7
//   $81:8A78  D0 01        BNE $8A7B
//   $81:8A7A  6B           RTL
//   $81:8A7B  8D A7 08     STA $08A7  // cycles 12
//   $81:8A7E  AD 5B 1A     LDA $1A5B
//   $81:8A81  10 05        BPL $8A88
//   $81:8A83  AD 95 08     LDA $0895  // cycles 8
//   $81:8A86  80 07        BRA $8A8F
//   $81:8A88  AD 95 08     LDA $0895
//   $81:8A8B  18           CLC
//   $81:8A8C  69 E0 00     ADC #$00E0
//   $81:8A8F  0A           ASL A  // cycles 133
//   $81:8A90  0A           ASL A
//   $81:8A91  29 E0 03     AND #$03E0
//   $81:8A94  18           CLC
//   $81:8A95  6D 13 1B     ADC $1B13
//   $81:8A98  85 4C        STA $4C
//   $81:8A9A  8D 16 21     STA $2116
//   $81:8A9D  A9 AD 08     LDA #$08AD
//   $81:8AA0  8D 02 43     STA $4302
//   $81:8AA3  8D 08 43     STA $4308
//   $81:8AA6  A9 40 00     LDA #$0040
//   $81:8AA9  8D 05 43     STA $4305
//   $81:8AAC  A9 01 18     LDA #$1801
//   $81:8AAF  8D 00 43     STA $4300
//   $81:8AB2  E2 20        SEP #$20
//   $81:8AB4  9C 04 43     STZ $4304
//   $81:8AB7  A9 01        LDA #$01
//   $81:8AB9  8D 0B 42     STA $420B
//   $81:8ABC  C2 20        REP #$20
//   $81:8ABE  A5 4C        LDA $4C
//   $81:8AC0  18           CLC
//   $81:8AC1  69 00 04     ADC #$0400
//   $81:8AC4  8D 16 21     STA $2116
//   $81:8AC7  A9 ED 08     LDA #$08ED
//   $81:8ACA  8D 02 43     STA $4302
//   $81:8ACD  8D 08 43     STA $4308
//   $81:8AD0  A9 40 00     LDA #$0040
//   $81:8AD3  8D 05 43     STA $4305
//   $81:8AD6  A9 01 18     LDA #$1801
//   $81:8AD9  8D 00 43     STA $4300
//   $81:8ADC  E2 20        SEP #$20
//   $81:8ADE  9C 04 43     STZ $4304
//   $81:8AE1  A9 01        LDA #$01
//   $81:8AE3  8D 0B 42     STA $420B
//   $81:8AE6  C2 20        REP #$20
//   $81:8AE8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818A6F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818A6F_M0X0", 0x818A6F);

    KIT_BLOCK(0x818A6F, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xCD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $81:8A6F  LDA $0895
    kit_and16<kNoFlags>(cpu, 0xFFF8);                                    // $81:8A72  AND #$FFF8
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08A7)));                 // $81:8A75  CMP $08A7
    if (kit_branch(cpu, 0x818A6F, !cpu->flag_z)) goto block_8A7B;        // $81:8A78  BNE $8A7B

    KIT_BLOCK(0x818A7A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x818A7A);                                                   // $81:8A7A  RTL

block_8A7B:
    KIT_BLOCK(0x818A7B, kit_cycles(kW16, kW16, {0x8D, 0xAD, 0x10}));
    kit_wr16(cpu, kit_abs(cpu, 0x08A7), cpu->a);                         // $81:8A7B  STA $08A7
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5B)));         // $81:8A7E  LDA $1A5B
    if (kit_branch(cpu, 0x818A7B, !cpu->flag_n)) goto block_8A88;        // $81:8A81  BPL $8A88

    KIT_BLOCK(0x818A83, kit_cycles(kW16, kW16, {0xAD, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));                 // $81:8A83  LDA $0895
    goto block_8A8F;                                                     // $81:8A86  BRA $8A8F

block_8A88:
    KIT_BLOCK(0x818A88, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $81:8A88  LDA $0895
    kit_clc(cpu);                                                        // $81:8A8B  CLC
    kit_adc16<kNoFlags>(cpu, 0x00E0);                                    // $81:8A8C  ADC #$00E0

block_8A8F:
    KIT_BLOCK(0x818A8F, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x29, 0x18, 0x6D, 0x85, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8A8F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $81:8A90  ASL A
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $81:8A91  AND #$03E0
    kit_clc(cpu);                                                        // $81:8A94  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B13))); // $81:8A95  ADC $1B13
    kit_wr16(cpu, kit_dp_c(cpu, 0x818A8F, 0x4C), cpu->a);                // $81:8A98  STA $4C
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $81:8A9A  STA $2116
    kit_lda16<kNoFlags>(cpu, 0x08AD);                                    // $81:8A9D  LDA #$08AD
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a);                         // $81:8AA0  STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a);                         // $81:8AA3  STA $4308
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $81:8AA6  LDA #$0040
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a);                         // $81:8AA9  STA $4305
    kit_lda16(cpu, 0x1801);                                              // $81:8AAC  LDA #$1801
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a);                         // $81:8AAF  STA $4300
    kit_sep(cpu, 0x20);                                                  // $81:8AB2  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x4304), 0);                               // $81:8AB4  STZ $4304
    kit_lda8(cpu, 0x01);                                                 // $81:8AB7  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $81:8AB9  STA $420B
    kit_rep(cpu, 0x20);                                                  // $81:8ABC  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818A8F, 0x4C))); // $81:8ABE  LDA $4C
    kit_clc(cpu);                                                        // $81:8AC0  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0400);                             // $81:8AC1  ADC #$0400
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $81:8AC4  STA $2116
    kit_lda16<kNoFlags>(cpu, 0x08ED);                                    // $81:8AC7  LDA #$08ED
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a);                         // $81:8ACA  STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a);                         // $81:8ACD  STA $4308
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $81:8AD0  LDA #$0040
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a);                         // $81:8AD3  STA $4305
    kit_lda16(cpu, 0x1801);                                              // $81:8AD6  LDA #$1801
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a);                         // $81:8AD9  STA $4300
    kit_sep(cpu, 0x20);                                                  // $81:8ADC  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x4304), 0);                               // $81:8ADE  STZ $4304
    kit_lda8(cpu, 0x01);                                                 // $81:8AE1  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $81:8AE3  STA $420B
    kit_rep(cpu, 0x20);                                                  // $81:8AE6  REP #$20
    KIT_RTL(0x818AE8);                                                   // $81:8AE8  RTL
}
