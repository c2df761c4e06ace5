// Graphics upload list A: each 7-byte entry (source bank, source address, VRAM
// word address with bit 15 = packed, byte count) goes to VRAM by DMA channel 0;
// a packed entry is first unpacked by GFX_DecompressToWRAM and sent
// from $7E:79FC. A zero bank byte ends the list. Returns with DB = $B9.
//
// Bytes reconstructed from the routine's steps and block addresses.
//
// free bytes: $B9:A965 $B9:A992 BRA, not JMP (shortest)
// stated at: $B9:A924 PHK
// stated at: $B9:A92C block
// stated at: $B9:A933 block
// stated at: $B9:A938 block
// stated at: $B9:A94A block
// stated at: $B9:A967 block
// stated at: $B9:A96A RTS
// stated at: $B9:A96B block
// stated at: $B9:A977 JSL GFX_DecompressToWRAM
// stated at: $B9:A97B PLX
//
// precision: reconstructed
//
//   $B9:A924  4B           PHK
//   $B9:A925  4B           PHK
//   $B9:A926  AB           PLB
//   $B9:A927  0A           ASL A
//   $B9:A928  A8           TAY
//   $B9:A929  BE 94 A9     LDX $A994,Y
//   $B9:A92C  E2 20        SEP #$20
//   $B9:A92E  BD 94 A9     LDA $A994,X
//   $B9:A931  F0 34        BEQ $A967
//   $B9:A933  BD 98 A9     LDA $A998,X
//   $B9:A936  30 33        BMI $A96B
//   $B9:A938  BD 94 A9     LDA $A994,X
//   $B9:A93B  8D 04 43     STA $4304
//   $B9:A93E  BC 95 A9     LDY $A995,X
//   $B9:A941  8C 02 43     STY $4302
//   $B9:A944  BC 97 A9     LDY $A997,X
//   $B9:A947  8C 16 21     STY $2116
//   $B9:A94A  BC 99 A9     LDY $A999,X
//   $B9:A94D  8C 05 43     STY $4305
//   $B9:A950  A9 18        LDA #$18
//   $B9:A952  8D 01 43     STA $4301
//   $B9:A955  A9 01        LDA #$01
//   $B9:A957  8D 00 43     STA $4300
//   $B9:A95A  8D 0B 42     STA $420B
//   $B9:A95D  C2 20        REP #$20
//   $B9:A95F  8A           TXA
//   $B9:A960  18           CLC
//   $B9:A961  69 07 00     ADC #$0007
//   $B9:A964  AA           TAX
//   $B9:A965  80 C5        BRA $A92C
//   $B9:A967  C2 20        REP #$20
//   $B9:A969  AB           PLB
//   $B9:A96A  60           RTS
//   $B9:A96B  C2 20        REP #$20
//   $B9:A96D  BC 95 A9     LDY $A995,X
//   $B9:A970  BD 94 A9     LDA $A994,X
//   $B9:A973  29 FF 00     AND #$00FF
//   $B9:A976  DA           PHX
//   $B9:A977  22 FC 96 B8  JSL $B8:96FC
//   $B9:A97B  FA           PLX
//   $B9:A97C  BD 97 A9     LDA $A997,X
//   $B9:A97F  29 FF 7F     AND #$7FFF
//   $B9:A982  8D 16 21     STA $2116
//   $B9:A985  E2 20        SEP #$20
//   $B9:A987  A9 7E        LDA #$7E
//   $B9:A989  8D 04 43     STA $4304
//   $B9:A98C  A0 FC 79     LDY #$79FC
//   $B9:A98F  8C 02 43     STY $4302
//   $B9:A992  80 B6        BRA $A94A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int GFX_ProcessUploadList_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("GFX_ProcessUploadList_M0X0", 0xB9A924);

    KIT_BLOCK(0xB9A924, kit_cycles(kW16, kW16, {0x4B, 0x4B, 0xAB, 0x0A, 0xA8, 0xBE}));
    kit_phk(cpu);                                                        // $B9:A924  PHK
    kit_phk(cpu);                                                        // $B9:A925  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B9:A926  PLB
    kit_asl_a16<kFlagC>(cpu);                                            // $B9:A927  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B9:A928  TAY
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB9A924, 0xA994)));  // $B9:A929  LDX $A994,Y

block_A92C:
    KIT_BLOCK(0xB9A92C, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xBD, 0xF0}));
    kit_sep(cpu, 0x20);                                                  // $B9:A92C  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xB9A92C, 0xA994)));    // $B9:A92E  LDA $A994,X
    if (kit_branch(cpu, 0xB9A92C, cpu->flag_z)) goto block_A967;         // $B9:A931  BEQ $A967

    KIT_BLOCK(0xB9A933, kit_cycles(kW8, kW16, {0xBD, 0x30}));
    kit_lda8(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xB9A933, 0xA998)));    // $B9:A933  LDA $A998,X
    if (kit_branch(cpu, 0xB9A933, cpu->flag_n)) goto block_A96B;         // $B9:A936  BMI $A96B

    KIT_BLOCK(0xB9A938, kit_cycles(kW8, kW16, {0xBD, 0x8D, 0xBC, 0x8C, 0xBC, 0x8C}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xB9A938, 0xA994))); // $B9:A938  LDA $A994,X
    kit_wr8(cpu, kit_abs(cpu, 0x4304), cpu->a);                          // $B9:A93B  STA $4304
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB9A938, 0xA995))); // $B9:A93E  LDY $A995,X
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->y);                         // $B9:A941  STY $4302
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB9A938, 0xA997))); // $B9:A944  LDY $A997,X
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->y);                         // $B9:A947  STY $2116

block_A94A:
    KIT_BLOCK(0xB9A94A, kit_cycles(kW8, kW16, {0xBC, 0x8C, 0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0x18, 0x69, 0xAA, 0x80}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB9A94A, 0xA999))); // $B9:A94A  LDY $A999,X
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->y);                         // $B9:A94D  STY $4305
    kit_lda8<kNoFlags>(cpu, 0x18);                                       // $B9:A950  LDA #$18
    kit_wr8(cpu, kit_abs(cpu, 0x4301), cpu->a);                          // $B9:A952  STA $4301
    kit_lda8(cpu, 0x01);                                                 // $B9:A955  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x4300), cpu->a);                          // $B9:A957  STA $4300
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $B9:A95A  STA $420B
    kit_rep(cpu, 0x20);                                                  // $B9:A95D  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $B9:A95F  TXA
    kit_clc(cpu);                                                        // $B9:A960  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0007);                             // $B9:A961  ADC #$0007
    kit_tax16(cpu);                                                      // $B9:A964  TAX
    goto block_A92C;                                                     // $B9:A965  BRA $A92C

block_A967:
    KIT_BLOCK(0xB9A967, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xAB, 0x60}));
    kit_rep(cpu, 0x20);                                                  // $B9:A967  REP #$20
    kit_plb(cpu);                                                        // $B9:A969  PLB
    KIT_RTS(0xB9A96A);                                                   // $B9:A96A  RTS

block_A96B:
    KIT_BLOCK(0xB9A96B, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xBC, 0xBD, 0x29, 0xDA, 0x22}));
    kit_rep(cpu, 0x20);                                                  // $B9:A96B  REP #$20
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB9A96B, 0xA995))); // $B9:A96D  LDY $A995,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB9A96B, 0xA994))); // $B9:A970  LDA $A994,X
    kit_and16(cpu, 0x00FF);                                              // $B9:A973  AND #$00FF
    kit_phx16(cpu);                                                      // $B9:A976  PHX
    KIT_JSL(lbl::GFX_DecompressToWRAM, 0xB9A977);                        // $B9:A977  JSL $B8:96FC

    KIT_BLOCK(0xB9A97B, kit_cycles(kW16, kW16, {0xFA, 0xBD, 0x29, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA0, 0x8C, 0x80}));
    kit_plx16<kNoFlags>(cpu);                                            // $B9:A97B  PLX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB9A97B, 0xA997))); // $B9:A97C  LDA $A997,X
    kit_and16(cpu, 0x7FFF);                                              // $B9:A97F  AND #$7FFF
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $B9:A982  STA $2116
    kit_sep(cpu, 0x20);                                                  // $B9:A985  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x7E);                                       // $B9:A987  LDA #$7E
    kit_wr8(cpu, kit_abs(cpu, 0x4304), cpu->a);                          // $B9:A989  STA $4304
    kit_ldy16(cpu, 0x79FC);                                              // $B9:A98C  LDY #$79FC
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->y);                         // $B9:A98F  STY $4302
    goto block_A94A;                                                     // $B9:A992  BRA $A94A
}
