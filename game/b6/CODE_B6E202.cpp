// Starts a horizontal leg of the boss unless one is under way (bit 0 of
// $14F9): the end is the anchor's x plus the right extent (low byte of its
// $0DB9) when the boss faces right, minus the left extent (high byte) when
// it faces left; the target x velocity is the anchor's $0E89, negated when
// the end lies left of the anchor. Returns X = the boss, Y = the anchor.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:E202 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:E225 BRA, not JMP (shortest)
// stated at: $B6:E20F block
// stated at: $B6:E21D XBA
// stated at: $B6:E227 AND
// stated at: $B6:E22B block
// stated at: $B6:E239 block
// stated at: $B6:E23D block
// stated at: $B6:E240 RTS
//
// precision: reconstructed
//
//   $B6:E202  A6 82        LDX $82
//   $B6:E204  BC ED 0D     LDY $0DED,X
//   $B6:E207  A9 01 00     LDA #$0001
//   $B6:E20A  3C F9 14     BIT $14F9,X
//   $B6:E20D  D0 31        BNE $E240
//   $B6:E20F  5D F9 14     EOR $14F9,X
//   $B6:E212  9D F9 14     STA $14F9,X
//   $B6:E215  B9 B9 0D     LDA $0DB9,Y
//   $B6:E218  3C 69 0C     BIT $0C69,X
//   $B6:E21B  50 0A        BVC $E227
//   $B6:E21D  EB           XBA
//   $B6:E21E  29 FF 00     AND #$00FF
//   $B6:E221  49 FF FF     EOR #$FFFF
//   $B6:E224  38           SEC
//   $B6:E225  80 04        BRA $E22B
//   $B6:E227  29 FF 00     AND #$00FF
//   $B6:E22A  18           CLC
//   $B6:E22B  79 19 0B     ADC $0B19,Y
//   $B6:E22E  9D C1 0F     STA $0FC1,X
//   $B6:E231  D9 19 0B     CMP $0B19,Y
//   $B6:E234  B9 89 0E     LDA $0E89,Y
//   $B6:E237  B0 04        BCS $E23D
//   $B6:E239  49 FF FF     EOR #$FFFF
//   $B6:E23C  1A           INC A
//   $B6:E23D  9D 25 0F     STA $0F25,X
//   $B6:E240  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E202_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E202_M0X0", 0xB6E202);

    KIT_BLOCK(0xB6E202, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xA9, 0x3C, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E202, 0x82))); // $B6:E202  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E202, 0x0DED))); // $B6:E204  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:E207  LDA #$0001
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E202, 0x14F9)));  // $B6:E20A  BIT $14F9,X
    if (kit_branch(cpu, 0xB6E202, !cpu->flag_z)) goto block_E240;        // $B6:E20D  BNE $E240

    KIT_BLOCK(0xB6E20F, kit_cycles(kW16, kW16, {0x5D, 0x9D, 0xB9, 0x3C, 0x50}));
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E20F, 0x14F9))); // $B6:E20F  EOR $14F9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:E212  STA $14F9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E20F, 0x0DB9))); // $B6:E215  LDA $0DB9,Y
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E20F, 0x0C69))); // $B6:E218  BIT $0C69,X
    if (kit_branch(cpu, 0xB6E20F, !cpu->flag_v)) goto block_E227;        // $B6:E21B  BVC $E227

    KIT_BLOCK(0xB6E21D, kit_cycles(kW16, kW16, {0xEB, 0x29, 0x49, 0x38, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:E21D  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:E21E  AND #$00FF
    kit_eor16(cpu, 0xFFFF);                                              // $B6:E221  EOR #$FFFF
    kit_sec(cpu);                                                        // $B6:E224  SEC
    goto block_E22B;                                                     // $B6:E225  BRA $E22B

block_E227:
    KIT_BLOCK(0xB6E227, kit_cycles(kW16, kW16, {0x29, 0x18}));
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:E227  AND #$00FF
    kit_clc(cpu);                                                        // $B6:E22A  CLC

block_E22B:
    KIT_BLOCK(0xB6E22B, kit_cycles(kW16, kW16, {0x79, 0x9D, 0xD9, 0xB9, 0xB0}));
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E22B, 0x0B19))); // $B6:E22B  ADC $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $B6:E22E  STA $0FC1,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E22B, 0x0B19))); // $B6:E231  CMP $0B19,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E22B, 0x0E89)));  // $B6:E234  LDA $0E89,Y
    if (kit_branch(cpu, 0xB6E22B, cpu->flag_c)) goto block_E23D;         // $B6:E237  BCS $E23D

    KIT_BLOCK(0xB6E239, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:E239  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:E23C  INC A

block_E23D:
    KIT_BLOCK(0xB6E23D, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:E23D  STA $0F25,X

block_E240:
    KIT_BLOCK(0xB6E240, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E240);                                                   // $B6:E240  RTS
}
