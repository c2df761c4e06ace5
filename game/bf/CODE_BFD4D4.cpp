// Letter display state: wait at home (Y = the slot). With bit 4 of
// the letter flags set: state 6 and the blink counter $0040. Otherwise,
// once the letter show timer is 0: state 3. RTL.
//
// free bytes: $BF:D4D7 BIT #$0010 as the steps name it (mnemonic)
// stated at: $BF:D4D4 block
// stated at: $BF:D4DC block
// stated at: $BF:D4E1 block
// stated at: $BF:D4E7 block
// stated at: $BF:D4E7 RTL
// stated at: $BF:D4E8 block
// stated at: $BF:D4F4 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks and returns
// ($D4E7, $D4F4) fix every instruction length.
//
//   $BF:D4D4  AD 7F 05     LDA $057F
//   $BF:D4D7  89 10 00     BIT #$0010
//   $BF:D4DA  D0 0C        BNE $D4E8
//   $BF:D4DC  AD 05 1B     LDA $1B05
//   $BF:D4DF  D0 06        BNE $D4E7
//   $BF:D4E1  A9 03 00     LDA #$0003
//   $BF:D4E4  99 29 10     STA $1029,Y
//   $BF:D4E7  6B           RTL
//   $BF:D4E8  A9 06 00     LDA #$0006
//   $BF:D4EB  99 29 10     STA $1029,Y
//   $BF:D4EE  A9 40 00     LDA #$0040
//   $BF:D4F1  99 E9 13     STA $13E9,Y
//   $BF:D4F4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD4D4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD4D4_M0X0", 0xBFD4D4);

    KIT_BLOCK(0xBFD4D4, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057F))); // $BF:D4D4  LDA $057F
    kit_bit_imm16(cpu, 0x0010);                                    // $BF:D4D7  BIT #$0010
    if (kit_branch(cpu, 0xBFD4D4, !cpu->flag_z)) goto block_D4E8;  // $BF:D4DA  BNE $D4E8

    KIT_BLOCK(0xBFD4DC, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B05)));           // $BF:D4DC  LDA $1B05
    if (kit_branch(cpu, 0xBFD4DC, !cpu->flag_z)) goto block_D4E7;  // $BF:D4DF  BNE $D4E7

    KIT_BLOCK(0xBFD4E1, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16(cpu, 0x0003);                                        // $BF:D4E1  LDA #$0003
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                 // $BF:D4E4  STA $1029,Y

block_D4E7:
    KIT_BLOCK(0xBFD4E7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD4E7);                                             // $BF:D4E7  RTL

block_D4E8:
    KIT_BLOCK(0xBFD4E8, kit_cycles(kW16, kW16, {0xA9, 0x99, 0xA9, 0x99, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0006);                              // $BF:D4E8  LDA #$0006
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                 // $BF:D4EB  STA $1029,Y
    kit_lda16(cpu, 0x0040);                                        // $BF:D4EE  LDA #$0040
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                 // $BF:D4F1  STA $13E9,Y
    KIT_RTL(0xBFD4F4);                                             // $BF:D4F4  RTL
}
