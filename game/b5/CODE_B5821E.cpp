// Init-script command: place the new sprite at an offset (W1, W2) from the
// spawner (CurrentSpriteSlot) in world coordinates; each offset is negated when
// the spawner is flipped on its axis. Copies the spawner's $0B8D + 1, $0DED,
// the fraction words and attribute bits 15-9.
//
// Bytes assembled from the command's steps; they fit its block addresses.
//
// free bytes: $B5:8225 $B5:823C $B5:8251 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B5:8234 $B5:824B $B5:8253 $86 direct page, not absolute $0086 (shortest)
// stated at: $B5:821E block
// stated at: $B5:822C block
// stated at: $B5:8230 block
// stated at: $B5:8243 block
// stated at: $B5:8247 block
//
// precision: reconstructed
//
//   $B5:821E  A9 00 00     LDA #$0000
//   $B5:8221  5B           TCD
//   $B5:8222  B9 02 00     LDA $0002,Y
//   $B5:8225  A6 82        LDX $82
//   $B5:8227  3C 69 0C     BIT $0C69,X
//   $B5:822A  50 04        BVC $8230
//   $B5:822C  49 FF FF     EOR #$FFFF
//   $B5:822F  1A           INC A
//   $B5:8230  18           CLC
//   $B5:8231  7D 19 0B     ADC $0B19,X
//   $B5:8234  A6 86        LDX $86
//   $B5:8236  9D 19 0B     STA $0B19,X
//   $B5:8239  B9 04 00     LDA $0004,Y
//   $B5:823C  A6 82        LDX $82
//   $B5:823E  3C 69 0C     BIT $0C69,X
//   $B5:8241  10 04        BPL $8247
//   $B5:8243  49 FF FF     EOR #$FFFF
//   $B5:8246  1A           INC A
//   $B5:8247  18           CLC
//   $B5:8248  7D C1 0B     ADC $0BC1,X
//   $B5:824B  A6 86        LDX $86
//   $B5:824D  9D C1 0B     STA $0BC1,X
//   $B5:8250  5A           PHY
//   $B5:8251  A4 82        LDY $82
//   $B5:8253  A6 86        LDX $86
//   $B5:8255  B9 8D 0B     LDA $0B8D,Y
//   $B5:8258  1A           INC A
//   $B5:8259  9D 8D 0B     STA $0B8D,X
//   $B5:825C  B9 ED 0D     LDA $0DED,Y
//   $B5:825F  9D ED 0D     STA $0DED,X
//   $B5:8262  B9 B9 0D     LDA $0DB9,Y
//   $B5:8265  9D B9 0D     STA $0DB9,X
//   $B5:8268  B9 21 0E     LDA $0E21,Y
//   $B5:826B  9D 21 0E     STA $0E21,X
//   $B5:826E  B9 69 0C     LDA $0C69,Y
//   $B5:8271  5D 69 0C     EOR $0C69,X
//   $B5:8274  29 00 FE     AND #$FE00
//   $B5:8277  5D 69 0C     EOR $0C69,X
//   $B5:827A  9D 69 0C     STA $0C69,X
//   $B5:827D  7A           PLY
//   $B5:827E  C8           INY
//   $B5:827F  C8           INY
//   $B5:8280  4C 6A 80     JMP $806A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B5821E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B5821E_M0X0", 0xB5821E);

    KIT_BLOCK(0xB5821E, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xB9, 0xA6, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:821E  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:8221  TCD
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB5821E, 0x0002))); // $B5:8222  LDA $0002,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB5821E, 0x82))); // $B5:8225  LDX $82
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB5821E, 0x0C69))); // $B5:8227  BIT $0C69,X
    if (kit_branch(cpu, 0xB5821E, !cpu->flag_v)) goto block_8230;        // $B5:822A  BVC $8230

    KIT_BLOCK(0xB5822C, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B5:822C  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B5:822F  INC A

block_8230:
    KIT_BLOCK(0xB58230, kit_cycles(kW16, kW16, {0x18, 0x7D, 0xA6, 0x9D, 0xB9, 0xA6, 0x3C, 0x10}));
    kit_clc(cpu);                                                        // $B5:8230  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB58230, 0x0B19))); // $B5:8231  ADC $0B19,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58230, 0x86))); // $B5:8234  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B5:8236  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58230, 0x0004))); // $B5:8239  LDA $0004,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58230, 0x82))); // $B5:823C  LDX $82
    kit_bit16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB58230, 0x0C69))); // $B5:823E  BIT $0C69,X
    if (kit_branch(cpu, 0xB58230, !cpu->flag_n)) goto block_8247;        // $B5:8241  BPL $8247

    KIT_BLOCK(0xB58243, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B5:8243  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B5:8246  INC A

block_8247:
    KIT_BLOCK(0xB58247, kit_cycles(kW16, kW16, {0x18, 0x7D, 0xA6, 0x9D, 0x5A, 0xA4, 0xA6, 0xB9, 0x1A, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0xB9, 0x5D, 0x29, 0x5D, 0x9D, 0x7A, 0xC8, 0xC8, 0x4C}));
    kit_clc(cpu);                                                        // $B5:8247  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB58247, 0x0BC1))); // $B5:8248  ADC $0BC1,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58247, 0x86))); // $B5:824B  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B5:824D  STA $0BC1,X
    kit_phy16(cpu);                                                      // $B5:8250  PHY
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58247, 0x82))); // $B5:8251  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58247, 0x86))); // $B5:8253  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58247, 0x0B8D))); // $B5:8255  LDA $0B8D,Y
    kit_inc_a16<kNoFlags>(cpu);                                          // $B5:8258  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B5:8259  STA $0B8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58247, 0x0DED))); // $B5:825C  LDA $0DED,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DED), cpu->a);                       // $B5:825F  STA $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58247, 0x0DB9))); // $B5:8262  LDA $0DB9,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), cpu->a);                       // $B5:8265  STA $0DB9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58247, 0x0E21))); // $B5:8268  LDA $0E21,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), cpu->a);                       // $B5:826B  STA $0E21,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58247, 0x0C69))); // $B5:826E  LDA $0C69,Y
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB58247, 0x0C69))); // $B5:8271  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0xFE00);                                    // $B5:8274  AND #$FE00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB58247, 0x0C69))); // $B5:8277  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B5:827A  STA $0C69,X
    kit_ply16<kNoFlags>(cpu);                                            // $B5:827D  PLY
    kit_iny16<kNoFlags>(cpu);                                            // $B5:827E  INY
    kit_iny16(cpu);                                                      // $B5:827F  INY
    KIT_JMP(lbl::CODE_B5806A, 0xB58280);                                 // $B5:8280  JMP $806A
}
