// Carry set when the current entrance's progress index (the byte of the
// table at $BC:BABA) is exactly 46, clear otherwise; A = the index.//
// stated at: $80:9F61 block
// stated at: $80:9F63 JSL CODE_BCBAAD
// stated at: $80:9F67 block
// stated at: $80:9F6C block
// stated at: $80:9F6E block
//
// precision: instruction
//
//   $80:9F61  A5 3E        LDA $3E  // cycles 12
//   $80:9F63  22 AD BA BC  JSL $BC:BAAD
//   $80:9F67  C9 2E 00     CMP #$002E  // cycles 5
//   $80:9F6A  F0 02        BEQ $9F6E
//   $80:9F6C  18           CLC
//   $80:9F6D  60           RTS
//   $80:9F6E  38           SEC
//   $80:9F6F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809F61_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809F61_M0X0", 0x809F61);

    KIT_BLOCK(0x809F61, kit_cycles(kW16, kW16, {0xA5, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809F61, 0x3E))); // $80:9F61  LDA $3E
    KIT_JSL(lbl::CODE_BCBAAD, 0x809F63);                          // $80:9F63  JSL $BC:BAAD

    KIT_BLOCK(0x809F67, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x002E);                      // $80:9F67  CMP #$002E
    if (kit_branch(cpu, 0x809F67, cpu->flag_z)) goto block_9F6E;  // $80:9F6A  BEQ $9F6E

    KIT_BLOCK(0x809F6C, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                 // $80:9F6C  CLC
    KIT_RTS(0x809F6D);                                            // $80:9F6D  RTS

block_9F6E:
    KIT_BLOCK(0x809F6E, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                 // $80:9F6E  SEC
    KIT_RTS(0x809F6F);                                            // $80:9F6F  RTS
}
