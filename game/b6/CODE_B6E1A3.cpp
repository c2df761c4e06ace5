// Vertical bob of the boss (slot X): a target y velocity of 0 counts as
// $0100; the target is reversed when the y velocity has reached it exactly;
// then the y velocity is eased toward it at rate index 0.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:E1A8 block
// stated at: $B6:E1AB block
// stated at: $B6:E1B0 block
// stated at: $B6:E1B4 block
// stated at: $B6:E1BA JSL CODE_BFB1CD
// stated at: $B6:E1BE RTS
//
// precision: reconstructed
//
//   $B6:E1A3  BD 8D 0F     LDA $0F8D,X
//   $B6:E1A6  D0 03        BNE $E1AB
//   $B6:E1A8  A9 00 01     LDA #$0100
//   $B6:E1AB  DD F1 0E     CMP $0EF1,X
//   $B6:E1AE  D0 04        BNE $E1B4
//   $B6:E1B0  49 FF FF     EOR #$FFFF
//   $B6:E1B3  1A           INC A
//   $B6:E1B4  9D 8D 0F     STA $0F8D,X
//   $B6:E1B7  A9 00 00     LDA #$0000
//   $B6:E1BA  22 CD B1 BF  JSL $BF:B1CD
//   $B6:E1BE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E1A3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E1A3_M0X0", 0xB6E1A3);

    KIT_BLOCK(0xB6E1A3, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E1A3, 0x0F8D))); // $B6:E1A3  LDA $0F8D,X
    if (kit_branch(cpu, 0xB6E1A3, !cpu->flag_z)) goto block_E1AB;        // $B6:E1A6  BNE $E1AB

    KIT_BLOCK(0xB6E1A8, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $B6:E1A8  LDA #$0100

block_E1AB:
    KIT_BLOCK(0xB6E1AB, kit_cycles(kW16, kW16, {0xDD, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E1AB, 0x0EF1))); // $B6:E1AB  CMP $0EF1,X
    if (kit_branch(cpu, 0xB6E1AB, !cpu->flag_z)) goto block_E1B4;        // $B6:E1AE  BNE $E1B4

    KIT_BLOCK(0xB6E1B0, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:E1B0  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:E1B3  INC A

block_E1B4:
    KIT_BLOCK(0xB6E1B4, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $B6:E1B4  STA $0F8D,X
    kit_lda16(cpu, 0x0000);                                              // $B6:E1B7  LDA #$0000
    KIT_JSL(lbl::CODE_BFB1CD, 0xB6E1BA);                                 // $B6:E1BA  JSL $BF:B1CD

    KIT_BLOCK(0xB6E1BE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E1BE);                                                   // $B6:E1BE  RTS
}
