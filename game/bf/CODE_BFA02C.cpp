// Writes a hero state into the state word $1029 of the slot in X: $36 in
// scene mode 3, else 2 (only equality with 3 decides). Returns A = the
// state written, X and Y unchanged.
//
// The instructions are given by the routine's blocks; their addresses and
// the next routine at $A041 fix the branch offset.
// extent: $BF:A02C-$A040, the routine's stated addresses
// stated at: $BF:A02C block
// stated at: $BF:A033 block
// stated at: $BF:A039 RTS
// stated at: $BF:A03A block
// stated at: $BF:A040 RTS
//
// precision: instruction
//
//   $BF:A02C  A5 32        LDA $32
//   $BF:A02E  C9 03 00     CMP #$0003
//   $BF:A031  F0 07        BEQ $A03A
//   $BF:A033  A9 02 00     LDA #$0002
//   $BF:A036  9D 29 10     STA $1029,X
//   $BF:A039  60           RTS
//   $BF:A03A  A9 36 00     LDA #$0036
//   $BF:A03D  9D 29 10     STA $1029,X
//   $BF:A040  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA02C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA02C_M0X0", 0xBFA02C);

    KIT_BLOCK(0xBFA02C, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA02C, 0x32))); // $BF:A02C  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0003);                             // $BF:A02E  CMP #$0003
    if (kit_branch(cpu, 0xBFA02C, cpu->flag_z)) goto block_A03A;         // $BF:A031  BEQ $A03A

    KIT_BLOCK(0xBFA033, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x60}));
    kit_lda16(cpu, 0x0002);                                              // $BF:A033  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A036  STA $1029,X
    KIT_RTS(0xBFA039);                                                   // $BF:A039  RTS

block_A03A:
    KIT_BLOCK(0xBFA03A, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x60}));
    kit_lda16(cpu, 0x0036);                                              // $BF:A03A  LDA #$0036
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A03D  STA $1029,X
    KIT_RTS(0xBFA040);                                                   // $BF:A040  RTS
}
