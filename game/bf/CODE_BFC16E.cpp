// Toggles ActiveHeroSelector ($056F): 1 becomes 2, 2 becomes 1, any other
// value stays. Returns A = the selector's new (or unchanged) value.
//
// Bytes reconstructed from the routine's steps; the blocks
// at $BF:C176, $BF:C17B, $BF:C17C and $BF:C183 fix the instruction lengths.
//
// extent: $BF:C16E-$C189, the routine's stated addresses
// free bytes: none
// stated at: $BF:C176 block
// stated at: $BF:C176 CMP
// stated at: $BF:C17B RTS
// stated at: $BF:C17C block
// stated at: $BF:C17C LDA
// stated at: $BF:C183 block
// stated at: $BF:C183 LDA
//
// precision: reconstructed
//
//   $BF:C16E  AD 6F 05     LDA $056F
//   $BF:C171  C9 01 00     CMP #$0001
//   $BF:C174  F0 06        BEQ $C17C
//   $BF:C176  C9 02 00     CMP #$0002
//   $BF:C179  F0 08        BEQ $C183
//   $BF:C17B  60           RTS
//   $BF:C17C  A9 02 00     LDA #$0002
//   $BF:C17F  8D 6F 05     STA $056F
//   $BF:C182  60           RTS
//   $BF:C183  A9 01 00     LDA #$0001
//   $BF:C186  8D 6F 05     STA $056F
//   $BF:C189  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC16E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC16E_M0X0", 0xBFC16E);

    KIT_BLOCK(0xBFC16E, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F))); // $BF:C16E  LDA $056F
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                       // $BF:C171  CMP #$0001
    if (kit_branch(cpu, 0xBFC16E, cpu->flag_z)) goto block_C17C;   // $BF:C174  BEQ $C17C

    KIT_BLOCK(0xBFC176, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0002);                                        // $BF:C176  CMP #$0002
    if (kit_branch(cpu, 0xBFC176, cpu->flag_z)) goto block_C183;   // $BF:C179  BEQ $C183

    KIT_BLOCK(0xBFC17B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC17B);                                             // $BF:C17B  RTS

block_C17C:
    KIT_BLOCK(0xBFC17C, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0002);                                        // $BF:C17C  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x056F), cpu->a);                   // $BF:C17F  STA $056F
    KIT_RTS(0xBFC182);                                             // $BF:C182  RTS

block_C183:
    KIT_BLOCK(0xBFC183, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0001);                                        // $BF:C183  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x056F), cpu->a);                   // $BF:C186  STA $056F
    KIT_RTS(0xBFC189);                                             // $BF:C189  RTS
}
