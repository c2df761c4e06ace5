// Uploads the main layer's tilemap column in the vertical blank: when the
// camera has entered another 8-pixel column since $08A3, records it there,
// sets VMAIN = $81 (down the column), takes the column at camera x (moving
// left, $0A75 negative) or camera x + $0100 (the host's column choice may
// replace it) and copies the 32 words of the column buffer $092D by DMA on
// channel 0 to TilemapVramBase + column (second page for columns 32-63);
// VMAIN = $80 after it. Otherwise returns at once, writing nothing.
//
// stated at: $81:883F block
// stated at: $81:884A block
// stated at: $81:884B block
// stated at: $81:885C block
// stated at: $81:8861 block
// stated at: $81:8868 block
// stated at: $81:8874 block
// stated at: $81:8877 block
// stated at: $81:88A7 RTL
//
// precision: instruction
//
//   $81:883F  AD 8B 08     LDA $088B  // cycles 15
//   $81:8842  29 F8 FF     AND #$FFF8
//   $81:8845  CD A3 08     CMP $08A3
//   $81:8848  D0 01        BNE $884B
//   $81:884A  6B           RTL
//   $81:884B  8D A3 08     STA $08A3  // cycles 24
//   $81:884E  E2 20        SEP #$20
//   $81:8850  A9 81        LDA #$81
//   $81:8852  8D 15 21     STA $2115
//   $81:8855  C2 20        REP #$20
//   $81:8857  AD 75 0A     LDA $0A75
//   $81:885A  10 05        BPL $8861
//   $81:885C  AD 8B 08     LDA $088B  // cycles 8
//   $81:885F  80 07        BRA $8868
//   $81:8861  AD 8B 08     LDA $088B  // cycles 10
//   $81:8864  18           CLC
//   $81:8865  69 00 01     ADC #$0100
//   $81:8868  4A           LSR A  // host stream_column_select  // cycles 16
//   $81:8869  4A           LSR A
//   $81:886A  4A           LSR A
//   $81:886B  29 3F 00     AND #$003F
//   $81:886E  89 20 00     BIT #$0020
//   $81:8871  18           CLC
//   $81:8872  F0 03        BEQ $8877
//   $81:8874  69 E0 03     ADC #$03E0
//   $81:8877  6D 13 1B     ADC $1B13  // cycles 73
//   $81:887A  8D 16 21     STA $2116
//   $81:887D  A9 2D 09     LDA #$092D
//   $81:8880  8D 02 43     STA $4302
//   $81:8883  8D 08 43     STA $4308
//   $81:8886  A9 40 00     LDA #$0040
//   $81:8889  8D 05 43     STA $4305
//   $81:888C  A9 01 18     LDA #$1801
//   $81:888F  8D 00 43     STA $4300
//   $81:8892  E2 20        SEP #$20
//   $81:8894  9C 04 43     STZ $4304
//   $81:8897  A9 01        LDA #$01
//   $81:8899  8D 0B 42     STA $420B
//   $81:889C  C2 20        REP #$20
//   $81:889E  E2 20        SEP #$20
//   $81:88A0  A9 80        LDA #$80
//   $81:88A2  8D 15 21     STA $2115
//   $81:88A5  C2 20        REP #$20
//   $81:88A7  6B           RTL
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Level_DMATilemapColumnToVRAM_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Level_DMATilemapColumnToVRAM_M0X0", 0x81883F);

    KIT_BLOCK(0x81883F, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xCD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $81:883F  LDA $088B
    kit_and16<kNoFlags>(cpu, 0xFFF8);                                    // $81:8842  AND #$FFF8
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08A3)));                 // $81:8845  CMP $08A3
    if (kit_branch(cpu, 0x81883F, !cpu->flag_z)) goto block_884B;        // $81:8848  BNE $884B

    KIT_BLOCK(0x81884A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81884A);                                                   // $81:884A  RTL

block_884B:
    KIT_BLOCK(0x81884B, kit_cycles(kW16, kW16, {0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_wr16(cpu, kit_abs(cpu, 0x08A3), cpu->a);                         // $81:884B  STA $08A3
    kit_sep(cpu, 0x20);                                                  // $81:884E  SEP #$20
    kit_lda8(cpu, 0x81);                                                 // $81:8850  LDA #$81
    kit_wr8(cpu, kit_abs(cpu, 0x2115), cpu->a);                          // $81:8852  STA $2115
    kit_rep(cpu, 0x20);                                                  // $81:8855  REP #$20
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0A75)));         // $81:8857  LDA $0A75
    if (kit_branch(cpu, 0x81884B, !cpu->flag_n)) goto block_8861;        // $81:885A  BPL $8861

    KIT_BLOCK(0x81885C, kit_cycles(kW16, kW16, {0xAD, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $81:885C  LDA $088B
    goto block_8868;                                                     // $81:885F  BRA $8868

block_8861:
    KIT_BLOCK(0x818861, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $81:8861  LDA $088B
    kit_clc(cpu);                                                        // $81:8864  CLC
    kit_adc16(cpu, 0x0100);                                              // $81:8865  ADC #$0100

block_8868:
    kit_host_hook(cpu, host_call::stream_column_select);
    kit_host_resume_mark(0x818868);
    KIT_BLOCK(0x818868, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x29, 0x89, 0x18, 0xF0}));
    kit_host_resume_mark(0);
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8868  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8869  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:886A  LSR A
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $81:886B  AND #$003F
    kit_bit_imm16(cpu, 0x0020);                                          // $81:886E  BIT #$0020
    kit_clc(cpu);                                                        // $81:8871  CLC
    if (kit_branch(cpu, 0x818868, cpu->flag_z)) goto block_8877;         // $81:8872  BEQ $8877

    KIT_BLOCK(0x818874, kit_cycles(kW16, kW16, {0x69}));
    kit_adc16<kFlagC>(cpu, 0x03E0);                                      // $81:8874  ADC #$03E0

block_8877:
    KIT_BLOCK(0x818877, kit_cycles(kW16, kW16, {0x6D, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B13))); // $81:8877  ADC $1B13
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $81:887A  STA $2116
    kit_lda16<kNoFlags>(cpu, 0x092D);                                    // $81:887D  LDA #$092D
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a);                         // $81:8880  STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a);                         // $81:8883  STA $4308
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $81:8886  LDA #$0040
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a);                         // $81:8889  STA $4305
    kit_lda16(cpu, 0x1801);                                              // $81:888C  LDA #$1801
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a);                         // $81:888F  STA $4300
    kit_sep(cpu, 0x20);                                                  // $81:8892  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x4304), 0);                               // $81:8894  STZ $4304
    kit_lda8(cpu, 0x01);                                                 // $81:8897  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $81:8899  STA $420B
    kit_rep(cpu, 0x20);                                                  // $81:889C  REP #$20
    kit_sep(cpu, 0x20);                                                  // $81:889E  SEP #$20
    kit_lda8(cpu, 0x80);                                                 // $81:88A0  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2115), cpu->a);                          // $81:88A2  STA $2115
    kit_rep(cpu, 0x20);                                                  // $81:88A5  REP #$20
    KIT_RTL(0x8188A7);                                                   // $81:88A7  RTL
}
