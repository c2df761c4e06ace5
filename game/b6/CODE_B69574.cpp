// Small flier movement script, vertical move: target y = base y + the byte operand; the vertical
// speed $14F9,X, negated when the target lies at a smaller y, into the target y speed and the y
// speed; rate $0200; state 1; the step ends after the operand.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: $B6:9574 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:9590 $B6:95A8 BRA, not JMP (shortest)
// stated at: $B6:9574 block
// stated at: $B6:9589 block
// stated at: $B6:9592 block
// stated at: $B6:9595 block
//
// precision: reconstructed
//
//   $B6:9574  A6 82        LDX $82
//   $B6:9576  B9 00 00     LDA $0000,Y
//   $B6:9579  29 FF 00     AND #$00FF
//   $B6:957C  18           CLC
//   $B6:957D  7D 91 14     ADC $1491,X
//   $B6:9580  9D C5 14     STA $14C5,X
//   $B6:9583  38           SEC
//   $B6:9584  FD C1 0B     SBC $0BC1,X
//   $B6:9587  10 09        BPL $9592
//   $B6:9589  BD F9 14     LDA $14F9,X
//   $B6:958C  49 FF FF     EOR #$FFFF
//   $B6:958F  1A           INC A
//   $B6:9590  80 03        BRA $9595
//   $B6:9592  BD F9 14     LDA $14F9,X
//   $B6:9595  9D 8D 0F     STA $0F8D,X
//   $B6:9598  9D F1 0E     STA $0EF1,X
//   $B6:959B  A9 00 02     LDA #$0200
//   $B6:959E  9D 39 11     STA $1139,X
//   $B6:95A1  A9 01 00     LDA #$0001
//   $B6:95A4  9D 29 10     STA $1029,X
//   $B6:95A7  C8           INY
//   $B6:95A8  80 A8        BRA $9552
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69574_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69574_M0X0", 0xB69574);

    KIT_BLOCK(0xB69574, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x18, 0x7D, 0x9D, 0x38, 0xFD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69574, 0x82))); // $B6:9574  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB69574, 0x0000))); // $B6:9576  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:9579  AND #$00FF
    kit_clc(cpu);                                                        // $B6:957C  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69574, 0x1491))); // $B6:957D  ADC $1491,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:9580  STA $14C5,X
    kit_sec(cpu);                                                        // $B6:9583  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69574, 0x0BC1))); // $B6:9584  SBC $0BC1,X
    if (kit_branch(cpu, 0xB69574, !cpu->flag_n)) goto block_9592;        // $B6:9587  BPL $9592

    KIT_BLOCK(0xB69589, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x1A, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69589, 0x14F9))); // $B6:9589  LDA $14F9,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:958C  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:958F  INC A
    goto block_9595;                                                     // $B6:9590  BRA $9595

block_9592:
    KIT_BLOCK(0xB69592, kit_cycles(kW16, kW16, {0xBD}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69592, 0x14F9))); // $B6:9592  LDA $14F9,X

block_9595:
    KIT_BLOCK(0xB69595, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xC8, 0x80}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $B6:9595  STA $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:9598  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $B6:959B  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $B6:959E  STA $1139,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:95A1  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:95A4  STA $1029,X
    kit_iny16(cpu);                                                      // $B6:95A7  INY
    KIT_JMP(lbl::CODE_B69552, 0xB695A8);                                 // $B6:95A8  BRA $9552
}
