// Starts a vertical leg of the boss unless one is under way (bit 1 of
// $14F9): level with or below the anchor it goes to the anchor's y plus the
// upper extent (low byte of its $0E21), above it to the anchor's y minus the
// lower extent (high byte); the target y velocity is the anchor's $0EF1,
// negated when the end lies below the anchor. Returns X = the boss, Y = the
// anchor.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:E265 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:E28B BRA, not JMP (shortest)
// stated at: $B6:E272 block
// stated at: $B6:E283 block
// stated at: $B6:E28D block
// stated at: $B6:E291 block
// stated at: $B6:E29F block
// stated at: $B6:E2A3 block
// stated at: $B6:E2A6 RTS
//
// precision: reconstructed
//
//   $B6:E265  A6 82        LDX $82
//   $B6:E267  BC ED 0D     LDY $0DED,X
//   $B6:E26A  A9 02 00     LDA #$0002
//   $B6:E26D  3C F9 14     BIT $14F9,X
//   $B6:E270  D0 34        BNE $E2A6
//   $B6:E272  5D F9 14     EOR $14F9,X
//   $B6:E275  9D F9 14     STA $14F9,X
//   $B6:E278  B9 C1 0B     LDA $0BC1,Y
//   $B6:E27B  DD C1 0B     CMP $0BC1,X
//   $B6:E27E  B9 21 0E     LDA $0E21,Y
//   $B6:E281  B0 0A        BCS $E28D
//   $B6:E283  EB           XBA
//   $B6:E284  29 FF 00     AND #$00FF
//   $B6:E287  49 FF FF     EOR #$FFFF
//   $B6:E28A  38           SEC
//   $B6:E28B  80 04        BRA $E291
//   $B6:E28D  29 FF 00     AND #$00FF
//   $B6:E290  18           CLC
//   $B6:E291  79 C1 0B     ADC $0BC1,Y
//   $B6:E294  9D F5 0F     STA $0FF5,X
//   $B6:E297  D9 C1 0B     CMP $0BC1,Y
//   $B6:E29A  B9 F1 0E     LDA $0EF1,Y
//   $B6:E29D  B0 04        BCS $E2A3
//   $B6:E29F  49 FF FF     EOR #$FFFF
//   $B6:E2A2  1A           INC A
//   $B6:E2A3  9D 8D 0F     STA $0F8D,X
//   $B6:E2A6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E265_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E265_M0X0", 0xB6E265);

    KIT_BLOCK(0xB6E265, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xA9, 0x3C, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E265, 0x82))); // $B6:E265  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E265, 0x0DED))); // $B6:E267  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:E26A  LDA #$0002
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E265, 0x14F9)));  // $B6:E26D  BIT $14F9,X
    if (kit_branch(cpu, 0xB6E265, !cpu->flag_z)) goto block_E2A6;        // $B6:E270  BNE $E2A6

    KIT_BLOCK(0xB6E272, kit_cycles(kW16, kW16, {0x5D, 0x9D, 0xB9, 0xDD, 0xB9, 0xB0}));
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E272, 0x14F9))); // $B6:E272  EOR $14F9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:E275  STA $14F9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E272, 0x0BC1))); // $B6:E278  LDA $0BC1,Y
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E272, 0x0BC1))); // $B6:E27B  CMP $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E272, 0x0E21))); // $B6:E27E  LDA $0E21,Y
    if (kit_branch(cpu, 0xB6E272, cpu->flag_c)) goto block_E28D;         // $B6:E281  BCS $E28D

    KIT_BLOCK(0xB6E283, kit_cycles(kW16, kW16, {0xEB, 0x29, 0x49, 0x38, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:E283  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:E284  AND #$00FF
    kit_eor16(cpu, 0xFFFF);                                              // $B6:E287  EOR #$FFFF
    kit_sec(cpu);                                                        // $B6:E28A  SEC
    goto block_E291;                                                     // $B6:E28B  BRA $E291

block_E28D:
    KIT_BLOCK(0xB6E28D, kit_cycles(kW16, kW16, {0x29, 0x18}));
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:E28D  AND #$00FF
    kit_clc(cpu);                                                        // $B6:E290  CLC

block_E291:
    KIT_BLOCK(0xB6E291, kit_cycles(kW16, kW16, {0x79, 0x9D, 0xD9, 0xB9, 0xB0}));
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E291, 0x0BC1))); // $B6:E291  ADC $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FF5), cpu->a);                       // $B6:E294  STA $0FF5,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E291, 0x0BC1))); // $B6:E297  CMP $0BC1,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E291, 0x0EF1)));  // $B6:E29A  LDA $0EF1,Y
    if (kit_branch(cpu, 0xB6E291, cpu->flag_c)) goto block_E2A3;         // $B6:E29D  BCS $E2A3

    KIT_BLOCK(0xB6E29F, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:E29F  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:E2A2  INC A

block_E2A3:
    KIT_BLOCK(0xB6E2A3, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $B6:E2A3  STA $0F8D,X

block_E2A6:
    KIT_BLOCK(0xB6E2A6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E2A6);                                                   // $B6:E2A6  RTS
}
