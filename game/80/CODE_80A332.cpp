// Banana counter step of the levels with LevelFlags bit 10: a shown count
// below 999 goes one up (CODE_80A38A); 999 wraps to 0 with its digits, and
// the display timer restarts (CODE_80A3B7). BananaCount stays.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: $80:A343 BRA, not JMP (shortest)
// stated at: $80:A332 block
// stated at: $80:A33A block
//
// precision: reconstructed
//
//   $80:A332  AD 29 05     LDA $0529
//   $80:A335  C9 E7 03     CMP #$03E7
//   $80:A338  30 50        BMI $A38A
//   $80:A33A  9C 29 05     STZ $0529
//   $80:A33D  9C 2B 05     STZ $052B
//   $80:A340  9C 2D 05     STZ $052D
//   $80:A343  80 72        BRA $A3B7
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A332_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A332_M0X0", 0x80A332);

    KIT_BLOCK(0x80A332, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0529)));       // $80:A332  LDA $0529
    kit_cmp16(cpu, 0x03E7);                                              // $80:A335  CMP #$03E7
    if (kit_branch(cpu, 0x80A332, cpu->flag_n)) KIT_JMP(lbl::CODE_80A38A, 0x80A338); // $80:A338  BMI $A38A

    KIT_BLOCK(0x80A33A, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, 0x0529), 0);                              // $80:A33A  STZ $0529
    kit_wr16(cpu, kit_abs(cpu, 0x052B), 0);                              // $80:A33D  STZ $052B
    kit_wr16(cpu, kit_abs(cpu, 0x052D), 0);                              // $80:A340  STZ $052D
    KIT_JMP(lbl::CODE_80A3B7, 0x80A343);                                 // $80:A343  BRA $A3B7
}
