// Width of the sprite text string at X: $4C = 8 x the characters before the
// byte with bit 7 set; X = the address of that byte.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// precision: instruction
//
//   $B8:9CAD  64 4C        STZ $4C
//   $B8:9CAF  80 09        BRA $9CBA
//   $B8:9CB1  E8           INX
//   $B8:9CB2  A5 4C        LDA $4C
//   $B8:9CB4  18           CLC
//   $B8:9CB5  69 08 00     ADC #$0008
//   $B8:9CB8  85 4C        STA $4C
//   $B8:9CBA  BD 00 00     LDA $0000,X
//   $B8:9CBD  89 80 00     BIT #$0080
//   $B8:9CC0  F0 EF        BEQ $9CB1
//   $B8:9CC2  60           RTS
#include "recomp_labels.h"
#include "wram/animation.h"

int CODE_B89CAD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89CAD_M0X0", 0xB89CAD);

    KIT_BLOCK(0xB89CAD, kit_cycles(kW16, kW16, {0x64, 0x80}));
    kit_charge_dp(cpu, 0xB89CAD);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), 0);         // STZ $4C
    goto block_9CBA;                                             // BRA $9CBA

block_9CB1:
    KIT_BLOCK(0xB89CB1, kit_cycles(kW16, kW16, {0xE8, 0xA5, 0x18, 0x69, 0x85}));
    kit_inx16(cpu);                                              // INX
    kit_charge_dp(cpu, 0xB89CB1);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPointer))); // LDA $4C
    kit_clc(cpu);                                                // CLC
    kit_adc16(cpu, 0x0008);                                      // ADC #$0008
    kit_charge_dp(cpu, 0xB89CB1);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->a);    // STA $4C

block_9CBA:
    KIT_BLOCK(0xB89CBA, kit_cycles(kW16, kW16, {0xBD, 0x89, 0xF0}));
    kit_charge_page_cross(cpu, 0xB89CBA, 0x0000, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0000)));       // LDA $0000,X
    kit_bit_imm16(cpu, 0x0080);                                  // BIT #$0080
    if (cpu->flag_z) { kit_charge_branch(cpu, 0xB89CBA); goto block_9CB1; }  // BEQ $9CB1

    KIT_BLOCK(0xB89CC2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB89CC2);                                           // RTS
}
