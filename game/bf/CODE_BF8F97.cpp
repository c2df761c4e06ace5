// Hero state $0B, a fall under its own gravity: sets bit 1 of
// GameStateFlags, adds $FF90 to the Y velocity and limits a negative result
// below $FA00 (unsigned) at $FA00, then ends in the physics step without the
// gravity step (JMP CODE_BF8587). No hit-event check, no input.
//
// stated at: $BF:8F97 LDA
// stated at: $BF:8FA0 LDX
// stated at: $BF:8FAB CMP
// stated at: $BF:8FB0 LDA
// stated at: $BF:8FB3 STA
// stated at: $BF:8FB6 JMP CODE_BF8587
//
// precision: instruction
//
//   $BF:8F97  A9 02 00     LDA #$0002
//   $BF:8F9A  0D 79 05     ORA $0579
//   $BF:8F9D  8D 79 05     STA $0579
//   $BF:8FA0  A6 82        LDX $82
//   $BF:8FA2  A9 90 FF     LDA #$FF90
//   $BF:8FA5  18           CLC
//   $BF:8FA6  7D F1 0E     ADC $0EF1,X
//   $BF:8FA9  10 08        BPL $8FB3
//   $BF:8FAB  C9 00 FA     CMP #$FA00
//   $BF:8FAE  B0 03        BCS $8FB3
//   $BF:8FB0  A9 00 FA     LDA #$FA00
//   $BF:8FB3  9D F1 0E     STA $0EF1,X
//   $BF:8FB6  4C 87 85     JMP $8587
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8F97_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8F97_M0X0", 0xBF8F97);

    KIT_BLOCK(0xBF8F97, kit_cycles(kW16, kW16, {0xA9, 0x0D, 0x8D, 0xA6, 0xA9, 0x18, 0x7D, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BF:8F97  LDA #$0002
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:8F9A  ORA $0579
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:8F9D  STA $0579
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8F97, 0x82))); // $BF:8FA0  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFF90);                                    // $BF:8FA2  LDA #$FF90
    kit_clc(cpu);                                                        // $BF:8FA5  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8F97, 0x0EF1)));  // $BF:8FA6  ADC $0EF1,X
    if (kit_branch(cpu, 0xBF8F97, !cpu->flag_n)) goto block_8FB3;        // $BF:8FA9  BPL $8FB3

    KIT_BLOCK(0xBF8FAB, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xFA00);                                              // $BF:8FAB  CMP #$FA00
    if (kit_branch(cpu, 0xBF8FAB, cpu->flag_c)) goto block_8FB3;         // $BF:8FAE  BCS $8FB3

    KIT_BLOCK(0xBF8FB0, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFA00);                                              // $BF:8FB0  LDA #$FA00

block_8FB3:
    KIT_BLOCK(0xBF8FB3, kit_cycles(kW16, kW16, {0x9D, 0x4C}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:8FB3  STA $0EF1,X
    KIT_JMP(lbl::CODE_BF8587, 0xBF8FB6);                                 // $BF:8FB6  JMP $8587
}
