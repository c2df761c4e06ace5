// Save record loader by pair: checks record A (the pair's first) and copies
// it into the load buffer $7F:2089; a record saved in mode 2 needs its
// partner A + 1 intact, and then the record of the current player (A + bit 0
// of the player number) is copied. Carry set: a record was copied.
//
// Bytes assembled from the routine's steps.
//
// precision: instruction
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
#include "wram/animation.h"
#include "wram/save_files.h"
#include "wram/shared.h"

int CODE_B893F4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B893F4_M0X0", 0xB893F4);

    KIT_BLOCK(0xB893F4, kit_cycles(kW16, kW16, {0x8D, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x14F9), cpu->a);                 // STA $14F9
    KIT_JSR(lbl::CODE_B896D6, 0xB893F7);                         // JSR $96D6

    KIT_BLOCK(0xB893FA, kit_cycles(kW16, kW16, {0x90}));
    if (!cpu->flag_c) { kit_charge_branch(cpu, 0xB893FA); goto block_9433; }  // BCC $9433

    KIT_BLOCK(0xB893FC, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x29, 0xC9, 0xF0}));
    kit_ldy16(cpu, 0x0008);                                      // LDY #$0008
    kit_charge_dp(cpu, 0xB893FC);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y(cpu, wram::RoutinePointer))); // LDA [$7A],Y
    kit_and16(cpu, 0x00FF);                                      // AND #$00FF
    kit_cmp16(cpu, 0x0002);                                      // CMP #$0002
    if (cpu->flag_z) { kit_charge_branch(cpu, 0xB893FC); goto block_941C; }  // BEQ $941C

block_9409:
    KIT_BLOCK(0xB89409, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA0}));
    kit_sep(cpu, 0x20);                                          // SEP #$20
    kit_ldy16(cpu, 0x0115);                                      // LDY #$0115

block_940E:
    KIT_BLOCK(0xB8940E, kit_cycles(kW8, kW16, {0xB7, 0xBB, 0x9F, 0x88, 0x10}));
    kit_charge_dp(cpu, 0xB8940E);
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y(cpu, wram::RoutinePointer))); // LDA [$7A],Y
    kit_tyx16(cpu);                                              // TYX
    kit_wr8(cpu, kit_long_x(cpu, wram::SaveLoadBuffer), cpu->a); // STA $7F:2089,X
    kit_dey16(cpu);                                              // DEY
    if (!cpu->flag_n) { kit_charge_branch(cpu, 0xB8940E); goto block_940E; }  // BPL $940E

    KIT_BLOCK(0xB89418, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_rep(cpu, 0x20);                                          // REP #$20
    kit_sec(cpu);                                                // SEC
    KIT_RTS(0xB8941B);                                           // RTS

block_941C:
    KIT_BLOCK(0xB8941C, kit_cycles(kW16, kW16, {0xAD, 0x1A, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x14F9)));         // LDA $14F9
    kit_inc_a16(cpu);                                            // INC A
    KIT_JSR(lbl::CODE_B896D6, 0xB89420);                         // JSR $96D6

    KIT_BLOCK(0xB89423, kit_cycles(kW16, kW16, {0x90}));
    if (!cpu->flag_c) { kit_charge_branch(cpu, 0xB89423); goto block_9433; }  // BCC $9433

    KIT_BLOCK(0xB89425, kit_cycles(kW16, kW16, {0xA5, 0x29, 0x18, 0x6D, 0x20}));
    kit_charge_dp(cpu, 0xB89425);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ActivePlayer))); // LDA $44
    kit_and16(cpu, 0x0001);                                      // AND #$0001
    kit_clc(cpu);                                                // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x14F9)));         // ADC $14F9
    KIT_JSR(lbl::CODE_B89435, 0xB8942E);                         // JSR $9435

    KIT_BLOCK(0xB89431, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) { kit_charge_branch(cpu, 0xB89431); goto block_9409; }  // BCS $9409

block_9433:
    KIT_BLOCK(0xB89433, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                // CLC
    KIT_RTS(0xB89434);                                           // RTS
}
