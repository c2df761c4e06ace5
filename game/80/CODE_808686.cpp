// Mount init-script choice: the code in $0516 (9 to 12) picks the init
// script $B5:885F, $B5:888B, $B5:88B7 or $B5:88E3, returned in Y; any other
// word gives $885F. A keeps the word read; X is untouched.
//
// stated at: $80:8686 block
// stated at: $80:868E block
// stated at: $80:8693 block
// stated at: $80:8698 block
// stated at: $80:869D block
// stated at: $80:86A0 RTS
// stated at: $80:86A1 block
// stated at: $80:86A4 RTS
// stated at: $80:86A5 block
// stated at: $80:86A8 RTS
// stated at: $80:86A9 block
// stated at: $80:86AC RTS
// stated at: $80:86AD block
// stated at: $80:86B0 RTS
//
// precision: instruction
//
//   $80:8686  AD 16 05     LDA $0516  // cycles 10
//   $80:8689  C9 09 00     CMP #$0009
//   $80:868C  F0 13        BEQ $86A1
//   $80:868E  C9 0A 00     CMP #$000A  // cycles 5
//   $80:8691  F0 12        BEQ $86A5
//   $80:8693  C9 0B 00     CMP #$000B  // cycles 5
//   $80:8696  F0 11        BEQ $86A9
//   $80:8698  C9 0C 00     CMP #$000C  // cycles 5
//   $80:869B  F0 10        BEQ $86AD
//   $80:869D  A0 5F 88     LDY #$885F  // cycles 9
//   $80:86A0  60           RTS
//   $80:86A1  A0 5F 88     LDY #$885F  // cycles 9
//   $80:86A4  60           RTS
//   $80:86A5  A0 8B 88     LDY #$888B  // cycles 9
//   $80:86A8  60           RTS
//   $80:86A9  A0 B7 88     LDY #$88B7  // cycles 9
//   $80:86AC  60           RTS
//   $80:86AD  A0 E3 88     LDY #$88E3  // cycles 9
//   $80:86B0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808686_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808686_M0X0", 0x808686);

    KIT_BLOCK(0x808686, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0516))); // $80:8686  LDA $0516
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0009);                       // $80:8689  CMP #$0009
    if (kit_branch(cpu, 0x808686, cpu->flag_z)) goto block_86A1;   // $80:868C  BEQ $86A1

    KIT_BLOCK(0x80868E, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000A);                       // $80:868E  CMP #$000A
    if (kit_branch(cpu, 0x80868E, cpu->flag_z)) goto block_86A5;   // $80:8691  BEQ $86A5

    KIT_BLOCK(0x808693, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000B);                       // $80:8693  CMP #$000B
    if (kit_branch(cpu, 0x808693, cpu->flag_z)) goto block_86A9;   // $80:8696  BEQ $86A9

    KIT_BLOCK(0x808698, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000C);                       // $80:8698  CMP #$000C
    if (kit_branch(cpu, 0x808698, cpu->flag_z)) goto block_86AD;   // $80:869B  BEQ $86AD

    KIT_BLOCK(0x80869D, kit_cycles(kW16, kW16, {0xA0, 0x60}));
    kit_ldy16(cpu, 0x885F);                                        // $80:869D  LDY #$885F
    KIT_RTS(0x8086A0);                                             // $80:86A0  RTS

block_86A1:
    KIT_BLOCK(0x8086A1, kit_cycles(kW16, kW16, {0xA0, 0x60}));
    kit_ldy16(cpu, 0x885F);                                        // $80:86A1  LDY #$885F
    KIT_RTS(0x8086A4);                                             // $80:86A4  RTS

block_86A5:
    KIT_BLOCK(0x8086A5, kit_cycles(kW16, kW16, {0xA0, 0x60}));
    kit_ldy16(cpu, 0x888B);                                        // $80:86A5  LDY #$888B
    KIT_RTS(0x8086A8);                                             // $80:86A8  RTS

block_86A9:
    KIT_BLOCK(0x8086A9, kit_cycles(kW16, kW16, {0xA0, 0x60}));
    kit_ldy16(cpu, 0x88B7);                                        // $80:86A9  LDY #$88B7
    KIT_RTS(0x8086AC);                                             // $80:86AC  RTS

block_86AD:
    KIT_BLOCK(0x8086AD, kit_cycles(kW16, kW16, {0xA0, 0x60}));
    kit_ldy16(cpu, 0x88E3);                                        // $80:86AD  LDY #$88E3
    KIT_RTS(0x8086B0);                                             // $80:86B0  RTS
}
