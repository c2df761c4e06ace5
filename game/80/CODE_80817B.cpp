// Next screen after a level: settles ReturnEntranceNumber (the current
// entrance when none is set; 235 becomes 236) and goes on to the screen
// set-up through CODE_80E165 for the entrances 104 and 230-237 except 234,
// otherwise through CODE_80E1F8. All compares are 16-bit.
//
// stated at: $80:817B LDA
// stated at: $80:817F LDA
// stated at: $80:8183 CMP
// stated at: $80:8188 CMP
// stated at: $80:818D CMP
// stated at: $80:8192 CMP
// stated at: $80:8197 CMP
// stated at: $80:819C CMP
// stated at: $80:81A1 CMP
// stated at: $80:81A6 CMP
// stated at: $80:81AB JMP CODE_80E1F8
// stated at: $80:81AE LDA
// stated at: $80:81B3 JMP CODE_80E165
//
// precision: instruction
//
//   $80:817B  A5 40        LDA $40
//   $80:817D  D0 04        BNE $8183
//   $80:817F  A5 3E        LDA $3E
//   $80:8181  85 40        STA $40
//   $80:8183  C9 EB 00     CMP #$00EB
//   $80:8186  F0 26        BEQ $81AE
//   $80:8188  C9 E6 00     CMP #$00E6
//   $80:818B  F0 26        BEQ $81B3
//   $80:818D  C9 E7 00     CMP #$00E7
//   $80:8190  F0 21        BEQ $81B3
//   $80:8192  C9 E8 00     CMP #$00E8
//   $80:8195  F0 1C        BEQ $81B3
//   $80:8197  C9 E9 00     CMP #$00E9
//   $80:819A  F0 17        BEQ $81B3
//   $80:819C  C9 EC 00     CMP #$00EC
//   $80:819F  F0 12        BEQ $81B3
//   $80:81A1  C9 ED 00     CMP #$00ED
//   $80:81A4  F0 0D        BEQ $81B3
//   $80:81A6  C9 68 00     CMP #$0068
//   $80:81A9  F0 08        BEQ $81B3
//   $80:81AB  4C F8 E1     JMP $E1F8
//   $80:81AE  A9 EC 00     LDA #$00EC
//   $80:81B1  85 40        STA $40
//   $80:81B3  4C 65 E1     JMP $E165
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80817B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80817B_M0X0", 0x80817B);

    KIT_BLOCK(0x80817B, kit_cycles(kW16, kW16, {0xA5, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80817B, 0x40))); // $80:817B  LDA $40
    if (kit_branch(cpu, 0x80817B, !cpu->flag_z)) goto block_8183;        // $80:817D  BNE $8183

    KIT_BLOCK(0x80817F, kit_cycles(kW16, kW16, {0xA5, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80817F, 0x3E))); // $80:817F  LDA $3E
    kit_wr16(cpu, kit_dp_c(cpu, 0x80817F, 0x40), cpu->a);                // $80:8181  STA $40

block_8183:
    KIT_BLOCK(0x808183, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00EB);                             // $80:8183  CMP #$00EB
    if (kit_branch(cpu, 0x808183, cpu->flag_z)) goto block_81AE;         // $80:8186  BEQ $81AE

    KIT_BLOCK(0x808188, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x00E6);                                              // $80:8188  CMP #$00E6
    if (kit_branch(cpu, 0x808188, cpu->flag_z)) goto block_81B3;         // $80:818B  BEQ $81B3

    KIT_BLOCK(0x80818D, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x00E7);                                              // $80:818D  CMP #$00E7
    if (kit_branch(cpu, 0x80818D, cpu->flag_z)) goto block_81B3;         // $80:8190  BEQ $81B3

    KIT_BLOCK(0x808192, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x00E8);                                              // $80:8192  CMP #$00E8
    if (kit_branch(cpu, 0x808192, cpu->flag_z)) goto block_81B3;         // $80:8195  BEQ $81B3

    KIT_BLOCK(0x808197, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x00E9);                                              // $80:8197  CMP #$00E9
    if (kit_branch(cpu, 0x808197, cpu->flag_z)) goto block_81B3;         // $80:819A  BEQ $81B3

    KIT_BLOCK(0x80819C, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x00EC);                                              // $80:819C  CMP #$00EC
    if (kit_branch(cpu, 0x80819C, cpu->flag_z)) goto block_81B3;         // $80:819F  BEQ $81B3

    KIT_BLOCK(0x8081A1, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x00ED);                                              // $80:81A1  CMP #$00ED
    if (kit_branch(cpu, 0x8081A1, cpu->flag_z)) goto block_81B3;         // $80:81A4  BEQ $81B3

    KIT_BLOCK(0x8081A6, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0068);                                              // $80:81A6  CMP #$0068
    if (kit_branch(cpu, 0x8081A6, cpu->flag_z)) goto block_81B3;         // $80:81A9  BEQ $81B3

    KIT_BLOCK(0x8081AB, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80E1F8, 0x8081AB);                                 // $80:81AB  JMP $E1F8

block_81AE:
    KIT_BLOCK(0x8081AE, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16(cpu, 0x00EC);                                              // $80:81AE  LDA #$00EC
    kit_wr16(cpu, kit_dp_c(cpu, 0x8081AE, 0x40), cpu->a);                // $80:81B1  STA $40

block_81B3:
    KIT_BLOCK(0x8081B3, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80E165, 0x8081B3);                                 // $80:81B3  JMP $E165
}
