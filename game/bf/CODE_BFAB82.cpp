// Animation rate from the hero's Y speed less the word $14C5 of the sprite
// whose slot offset $1B01 holds: d = $0EF1,X - $14C5,Y; (d >> 1) + (d >> 2)
// when bit 15 of d is clear, else (n >> 2) + (n >> 3) of its magnitude n;
// at least $0070 (sign test). Leaves dp $4C = the first shifted copy and
// Y = the word $1B01.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: $BF:AB94 $BF:AB98 $BF:AB9D $BF:ABA1 $4C direct page, not absolute $004C (shortest)
// free bytes: $BF:AB9A BRA, not JMP (shortest)
// stated at: $BF:AB82 block
// stated at: $BF:AB82 LDY
// stated at: $BF:AB8E block
// stated at: $BF:AB9C block
// stated at: $BF:AB9C LSR
// stated at: $BF:ABA3 block
// stated at: $BF:ABA3 CMP
// stated at: $BF:ABA8 block
// stated at: $BF:ABAB block
// stated at: $BF:ABAE RTS
//
// precision: reconstructed
//
//   $BF:AB82  AC 01 1B     LDY $1B01  // cycles 19
//   $BF:AB85  BD F1 0E     LDA $0EF1,X
//   $BF:AB88  38           SEC
//   $BF:AB89  F9 C5 14     SBC $14C5,Y
//   $BF:AB8C  10 0E        BPL $AB9C
//   $BF:AB8E  49 FF FF     EOR #$FFFF  // cycles 24
//   $BF:AB91  1A           INC A
//   $BF:AB92  4A           LSR A
//   $BF:AB93  4A           LSR A
//   $BF:AB94  85 4C        STA $4C
//   $BF:AB96  4A           LSR A
//   $BF:AB97  18           CLC
//   $BF:AB98  65 4C        ADC $4C
//   $BF:AB9A  80 07        BRA $ABA3
//   $BF:AB9C  4A           LSR A  // cycles 14
//   $BF:AB9D  85 4C        STA $4C
//   $BF:AB9F  4A           LSR A
//   $BF:ABA0  18           CLC
//   $BF:ABA1  65 4C        ADC $4C
//   $BF:ABA3  C9 70 00     CMP #$0070  // cycles 5
//   $BF:ABA6  10 03        BPL $ABAB
//   $BF:ABA8  A9 70 00     LDA #$0070  // cycles 3
//   $BF:ABAB  9D 39 11     STA $1139,X  // cycles 12
//   $BF:ABAE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAB82_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAB82_M0X0", 0xBFAB82);

    KIT_BLOCK(0xBFAB82, kit_cycles(kW16, kW16, {0xAC, 0xBD, 0x38, 0xF9, 0x10}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B01)));       // $BF:AB82  LDY $1B01
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAB82, 0x0EF1))); // $BF:AB85  LDA $0EF1,X
    kit_sec(cpu);                                                        // $BF:AB88  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFAB82, 0x14C5))); // $BF:AB89  SBC $14C5,Y
    if (kit_branch(cpu, 0xBFAB82, !cpu->flag_n)) goto block_AB9C;        // $BF:AB8C  BPL $AB9C

    KIT_BLOCK(0xBFAB8E, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x4A, 0x4A, 0x85, 0x4A, 0x18, 0x65, 0x80}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:AB8E  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:AB91  INC A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB92  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB93  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAB8E, 0x4C), cpu->a);                // $BF:AB94  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB96  LSR A
    kit_clc(cpu);                                                        // $BF:AB97  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAB8E, 0x4C)));        // $BF:AB98  ADC $4C
    goto block_ABA3;                                                     // $BF:AB9A  BRA $ABA3

block_AB9C:
    KIT_BLOCK(0xBFAB9C, kit_cycles(kW16, kW16, {0x4A, 0x85, 0x4A, 0x18, 0x65}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB9C  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAB9C, 0x4C), cpu->a);                // $BF:AB9D  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB9F  LSR A
    kit_clc(cpu);                                                        // $BF:ABA0  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAB9C, 0x4C))); // $BF:ABA1  ADC $4C

block_ABA3:
    KIT_BLOCK(0xBFABA3, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x0070);                                              // $BF:ABA3  CMP #$0070
    if (kit_branch(cpu, 0xBFABA3, !cpu->flag_n)) goto block_ABAB;        // $BF:ABA6  BPL $ABAB

    KIT_BLOCK(0xBFABA8, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0070);                                              // $BF:ABA8  LDA #$0070

block_ABAB:
    KIT_BLOCK(0xBFABAB, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:ABAB  STA $1139,X
    KIT_RTS(0xBFABAE);                                                   // $BF:ABAE  RTS
}
