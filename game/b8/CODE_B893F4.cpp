// Save record loader by pair: checks record A (the pair's first) and copies
// it into the load buffer $7F:2089; a record saved in mode 2 needs its
// partner A + 1 intact, and then the record of the current player (A + bit 0
// of the player number) is copied. Carry set: a record was copied.
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:9425 $44 direct page, not absolute $0044 (shortest)
//
// precision: reconstructed
//
//   $B8:93F4  8D F9 14     STA $14F9
//   $B8:93F7  20 D6 96     JSR $96D6
//   $B8:93FA  90 37        BCC $9433
//   $B8:93FC  A0 08 00     LDY #$0008
//   $B8:93FF  B7 7A        LDA [$7A],Y
//   $B8:9401  29 FF 00     AND #$00FF
//   $B8:9404  C9 02 00     CMP #$0002
//   $B8:9407  F0 13        BEQ $941C
//   $B8:9409  E2 20        SEP #$20
//   $B8:940B  A0 15 01     LDY #$0115
//   $B8:940E  B7 7A        LDA [$7A],Y
//   $B8:9410  BB           TYX
//   $B8:9411  9F 89 20 7F  STA $7F:2089,X
//   $B8:9415  88           DEY
//   $B8:9416  10 F6        BPL $940E
//   $B8:9418  C2 20        REP #$20
//   $B8:941A  38           SEC
//   $B8:941B  60           RTS
//   $B8:941C  AD F9 14     LDA $14F9
//   $B8:941F  1A           INC A
//   $B8:9420  20 D6 96     JSR $96D6
//   $B8:9423  90 0E        BCC $9433
//   $B8:9425  A5 44        LDA $44
//   $B8:9427  29 01 00     AND #$0001
//   $B8:942A  18           CLC
//   $B8:942B  6D F9 14     ADC $14F9
//   $B8:942E  20 35 94     JSR $9435
//   $B8:9431  B0 D6        BCS $9409
//   $B8:9433  18           CLC
//   $B8:9434  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B893F4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B893F4_M0X0", 0xB893F4);

    KIT_BLOCK(0xB893F4, kit_cycles(kW16, kW16, {0x8D, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x14F9), cpu->a);                         // $B8:93F4  STA $14F9
    KIT_JSR(lbl::CODE_B896D6, 0xB893F7);                                 // $B8:93F7  JSR $96D6

    KIT_BLOCK(0xB893FA, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB893FA, !cpu->flag_c)) goto block_9433;        // $B8:93FA  BCC $9433

    KIT_BLOCK(0xB893FC, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x29, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, 0x0008);                                    // $B8:93FC  LDY #$0008
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB893FC, 0x7A))); // $B8:93FF  LDA [$7A],Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:9401  AND #$00FF
    kit_cmp16(cpu, 0x0002);                                              // $B8:9404  CMP #$0002
    if (kit_branch(cpu, 0xB893FC, cpu->flag_z)) goto block_941C;         // $B8:9407  BEQ $941C

block_9409:
    KIT_BLOCK(0xB89409, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA0}));
    kit_sep(cpu, 0x20);                                                  // $B8:9409  SEP #$20
    kit_ldy16<kNoFlags>(cpu, 0x0115);                                    // $B8:940B  LDY #$0115

block_940E:
    KIT_BLOCK(0xB8940E, kit_cycles(kW8, kW16, {0xB7, 0xBB, 0x9F, 0x88, 0x10}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0xB8940E, 0x7A))); // $B8:940E  LDA [$7A],Y
    kit_tyx16<kNoFlags>(cpu);                                            // $B8:9410  TYX
    kit_wr8(cpu, kit_long_x(cpu, 0x7F2089), cpu->a);                     // $B8:9411  STA $7F:2089,X
    kit_dey16(cpu);                                                      // $B8:9415  DEY
    if (kit_branch(cpu, 0xB8940E, !cpu->flag_n)) goto block_940E;        // $B8:9416  BPL $940E

    KIT_BLOCK(0xB89418, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_rep(cpu, 0x20);                                                  // $B8:9418  REP #$20
    kit_sec(cpu);                                                        // $B8:941A  SEC
    KIT_RTS(0xB8941B);                                                   // $B8:941B  RTS

block_941C:
    KIT_BLOCK(0xB8941C, kit_cycles(kW16, kW16, {0xAD, 0x1A, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x14F9)));       // $B8:941C  LDA $14F9
    kit_inc_a16(cpu);                                                    // $B8:941F  INC A
    KIT_JSR(lbl::CODE_B896D6, 0xB89420);                                 // $B8:9420  JSR $96D6

    KIT_BLOCK(0xB89423, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB89423, !cpu->flag_c)) goto block_9433;        // $B8:9423  BCC $9433

    KIT_BLOCK(0xB89425, kit_cycles(kW16, kW16, {0xA5, 0x29, 0x18, 0x6D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89425, 0x44))); // $B8:9425  LDA $44
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $B8:9427  AND #$0001
    kit_clc(cpu);                                                        // $B8:942A  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x14F9)));                 // $B8:942B  ADC $14F9
    KIT_JSR(lbl::CODE_B89435, 0xB8942E);                                 // $B8:942E  JSR $9435

    KIT_BLOCK(0xB89431, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB89431, cpu->flag_c)) goto block_9409;         // $B8:9431  BCS $9409

block_9433:
    KIT_BLOCK(0xB89433, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B8:9433  CLC
    KIT_RTS(0xB89434);                                                   // $B8:9434  RTS
}
