// Script callback: SpritePassFlags becomes 3 for the entrances $30, $3A,
// $2F and $39 (EntranceNumber, dp $3E), 1 for any other; the whole word
// is replaced.
//
// Bytes reconstructed from the routine's steps; its blocks and RTLs fix
// the instruction lengths.
//
// free bytes: $BE:9D08 $3E direct page, not absolute $003E (shortest)
// stated at: $BE:9D0F block
// stated at: $BE:9D24 RTL
// stated at: $BE:9D25 block
// stated at: $BE:9D2B RTL
//
// precision: reconstructed
//
//   $BE:9D08  A5 3E        LDA $3E
//   $BE:9D0A  C9 30 00     CMP #$0030
//   $BE:9D0D  F0 16        BEQ $9D25
//   $BE:9D0F  C9 3A 00     CMP #$003A
//   $BE:9D12  F0 11        BEQ $9D25
//   $BE:9D14  C9 2F 00     CMP #$002F
//   $BE:9D17  F0 0C        BEQ $9D25
//   $BE:9D19  C9 39 00     CMP #$0039
//   $BE:9D1C  F0 07        BEQ $9D25
//   $BE:9D1E  A9 01 00     LDA #$0001
//   $BE:9D21  8D 29 19     STA $1929
//   $BE:9D24  6B           RTL
//   $BE:9D25  A9 03 00     LDA #$0003
//   $BE:9D28  8D 29 19     STA $1929
//   $BE:9D2B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_9D08_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_9D08_M0X0", 0xBE9D08);

    KIT_BLOCK(0xBE9D08, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE9D08, 0x3E))); // $BE:9D08  LDA $3E
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0030);                             // $BE:9D0A  CMP #$0030
    if (kit_branch(cpu, 0xBE9D08, cpu->flag_z)) goto block_9D25;         // $BE:9D0D  BEQ $9D25

    KIT_BLOCK(0xBE9D0F, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x003A);                             // $BE:9D0F  CMP #$003A
    if (kit_branch(cpu, 0xBE9D0F, cpu->flag_z)) goto block_9D25;         // $BE:9D12  BEQ $9D25

    KIT_BLOCK(0xBE9D14, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x002F);                             // $BE:9D14  CMP #$002F
    if (kit_branch(cpu, 0xBE9D14, cpu->flag_z)) goto block_9D25;         // $BE:9D17  BEQ $9D25

    KIT_BLOCK(0xBE9D19, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0039);                             // $BE:9D19  CMP #$0039
    if (kit_branch(cpu, 0xBE9D19, cpu->flag_z)) goto block_9D25;         // $BE:9D1C  BEQ $9D25

    KIT_BLOCK(0xBE9D1E, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x6B}));
    kit_lda16(cpu, 0x0001);                                              // $BE:9D1E  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BE:9D21  STA $1929
    KIT_RTL(0xBE9D24);                                                   // $BE:9D24  RTL

block_9D25:
    KIT_BLOCK(0xBE9D25, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x6B}));
    kit_lda16(cpu, 0x0003);                                              // $BE:9D25  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BE:9D28  STA $1929
    KIT_RTL(0xBE9D2B);                                                   // $BE:9D2B  RTL
}
