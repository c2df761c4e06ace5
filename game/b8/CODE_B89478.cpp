// Save record loader: copies save record A into the load buffer $7F:2089
// when it is intact; a record saved in mode 2 also needs its partner A XOR 1
// intact. Carry set: the record was copied.
//
// Bytes assembled from the routine's steps.
//
// precision: instruction
//
//   $B8:9478  8D C5 14     STA $14C5
//   $B8:947B  20 D6 96     JSR $96D6
//   $B8:947E  90 33        BCC $94B3
//   $B8:9480  A0 08 00     LDY #$0008
//   $B8:9483  B7 7A        LDA [$7A],Y
//   $B8:9485  29 FF 00     AND #$00FF
//   $B8:9488  C9 02 00     CMP #$0002
//   $B8:948B  F0 13        BEQ $94A0
//   $B8:948D  E2 20        SEP #$20
//   $B8:948F  A0 15 01     LDY #$0115
//   $B8:9492  B7 7A        LDA [$7A],Y
//   $B8:9494  BB           TYX
//   $B8:9495  9F 89 20 7F  STA $7F:2089,X
//   $B8:9499  88           DEY
//   $B8:949A  10 F6        BPL $9492
//   $B8:949C  C2 20        REP #$20
//   $B8:949E  38           SEC
//   $B8:949F  60           RTS
//   $B8:94A0  AD C5 14     LDA $14C5
//   $B8:94A3  49 01 00     EOR #$0001
//   $B8:94A6  20 D6 96     JSR $96D6
//   $B8:94A9  90 08        BCC $94B3
//   $B8:94AB  AD C5 14     LDA $14C5
//   $B8:94AE  20 35 94     JSR $9435
//   $B8:94B1  B0 DA        BCS $948D
//   $B8:94B3  18           CLC
//   $B8:94B4  60           RTS
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/save_files.h"

int CODE_B89478_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89478_M0X0", 0xB89478);

    KIT_BLOCK(0xB89478, kit_cycles(kW16, kW16, {0x8D, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x14C5), cpu->a);                 // STA $14C5
    KIT_JSR(lbl::CODE_B896D6, 0xB8947B);                         // JSR $96D6

    KIT_BLOCK(0xB8947E, kit_cycles(kW16, kW16, {0x90}));
    if (!cpu->flag_c) { kit_charge_branch(cpu, 0xB8947E); goto block_94B3; }  // BCC $94B3

    KIT_BLOCK(0xB89480, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x29, 0xC9, 0xF0}));
    kit_ldy16(cpu, 0x0008);                                      // LDY #$0008
    kit_charge_dp(cpu, 0xB89480);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y(cpu, wram::RoutinePointer))); // LDA [$7A],Y
    kit_and16(cpu, 0x00FF);                                      // AND #$00FF
    kit_cmp16(cpu, 0x0002);                                      // CMP #$0002
    if (cpu->flag_z) { kit_charge_branch(cpu, 0xB89480); goto block_94A0; }  // BEQ $94A0

block_948D:
    KIT_BLOCK(0xB8948D, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA0}));
    kit_sep(cpu, 0x20);                                          // SEP #$20
    kit_ldy16(cpu, 0x0115);                                      // LDY #$0115

block_9492:
    KIT_BLOCK(0xB89492, kit_cycles(kW8, kW16, {0xB7, 0xBB, 0x9F, 0x88, 0x10}));
    kit_charge_dp(cpu, 0xB89492);
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y(cpu, wram::RoutinePointer))); // LDA [$7A],Y
    kit_tyx16(cpu);                                              // TYX
    kit_wr8(cpu, kit_long_x(cpu, wram::SaveLoadBuffer), cpu->a); // STA $7F:2089,X
    kit_dey16(cpu);                                              // DEY
    if (!cpu->flag_n) { kit_charge_branch(cpu, 0xB89492); goto block_9492; }  // BPL $9492

    KIT_BLOCK(0xB8949C, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_rep(cpu, 0x20);                                          // REP #$20
    kit_sec(cpu);                                                // SEC
    KIT_RTS(0xB8949F);                                           // RTS

block_94A0:
    KIT_BLOCK(0xB894A0, kit_cycles(kW16, kW16, {0xAD, 0x49, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x14C5)));         // LDA $14C5
    kit_eor16(cpu, 0x0001);                                      // EOR #$0001
    KIT_JSR(lbl::CODE_B896D6, 0xB894A6);                         // JSR $96D6

    KIT_BLOCK(0xB894A9, kit_cycles(kW16, kW16, {0x90}));
    if (!cpu->flag_c) { kit_charge_branch(cpu, 0xB894A9); goto block_94B3; }  // BCC $94B3

    KIT_BLOCK(0xB894AB, kit_cycles(kW16, kW16, {0xAD, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x14C5)));         // LDA $14C5
    KIT_JSR(lbl::CODE_B89435, 0xB894AE);                         // JSR $9435

    KIT_BLOCK(0xB894B1, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) { kit_charge_branch(cpu, 0xB894B1); goto block_948D; }  // BCS $948D

block_94B3:
    KIT_BLOCK(0xB894B3, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                // CLC
    KIT_RTS(0xB894B4);                                           // RTS
}
