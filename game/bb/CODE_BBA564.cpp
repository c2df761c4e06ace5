// Slot offset of the active hero: ActiveHeroSelector 0, or 3 to $8002, gives
// 2; 1 and 2 (and $8003 up) give twice the value.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:A564-$A573 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:A564  AD 6F 05     LDA $056F
//   $BB:A567  F0 07        BEQ $A570
//   $BB:A569  C9 03 00     CMP #$0003
//   $BB:A56C  10 02        BPL $A570
//   $BB:A56E  0A           ASL A
//   $BB:A56F  60           RTS
//   $BB:A570  A9 02 00     LDA #$0002
//   $BB:A573  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBA564_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBA564_M0X0", 0xBBA564);

    KIT_BLOCK(0xBBA564, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));  // $BB:A564  LDA $056F
    if (kit_branch(cpu, 0xBBA564, cpu->flag_z)) goto block_A570;  // $BB:A567  BEQ $A570

    KIT_BLOCK(0xBBA569, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0003);                      // $BB:A569  CMP #$0003
    if (kit_branch(cpu, 0xBBA569, !cpu->flag_n)) goto block_A570; // $BB:A56C  BPL $A570

    KIT_BLOCK(0xBBA56E, kit_cycles(kW16, kW16, {0x0A, 0x60}));
    kit_asl_a16(cpu);                                             // $BB:A56E  ASL A
    KIT_RTS(0xBBA56F);                                            // $BB:A56F  RTS

block_A570:
    KIT_BLOCK(0xBBA570, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0002);                                       // $BB:A570  LDA #$0002
    KIT_RTS(0xBBA573);                                            // $BB:A573  RTS
}
