// Minecart: lets the first rider go once its state word is no longer $002E
// (CODE_B6A018). With a second rider still aboard, the ground gap $1631,X
// takes that rider's (non-zero) slot offset so that the rolling sound
// (CODE_B69F08) sees the cart off the ground, the boarded-cart word $1E0F
// is cleared and the cart is reset into state 1 (CODE_B69FA9). X = the cart
// on return.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths. The description lists no block at
// $B6:A000; the generator starts one after the BEQ at $B6:9FFE, the only
// encoding of the ten bytes to $B6:A008.
//
// free bytes: $B6:9FF4 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:9FF4 block
// stated at: $B6:9FFB block
// stated at: $B6:9FFB JSR CODE_B6A018
// stated at: $B6:9FFE block
// stated at: $B6:A008 block
// stated at: $B6:A00B JSR CODE_B69F08
// stated at: $B6:A00E block
// stated at: $B6:A014 JSR CODE_B69FA9
// stated at: $B6:A017 block
// stated at: $B6:A017 RTS
//
// precision: reconstructed
//
//   $B6:9FF4  A6 82        LDX $82
//   $B6:9FF6  BC 75 13     LDY $1375,X
//   $B6:9FF9  F0 1C        BEQ $A017
//   $B6:9FFB  20 18 A0     JSR $A018
//   $B6:9FFE  F0 17        BEQ $A017
//   $B6:A000  9E 75 13     STZ $1375,X
//   $B6:A003  BD E9 13     LDA $13E9,X
//   $B6:A006  F0 0F        BEQ $A017
//   $B6:A008  9D 31 16     STA $1631,X
//   $B6:A00B  20 08 9F     JSR $9F08
//   $B6:A00E  9C 0F 1E     STZ $1E0F
//   $B6:A011  A9 01 00     LDA #$0001
//   $B6:A014  20 A9 9F     JSR $9FA9
//   $B6:A017  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69FF4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69FF4_M0X0", 0xB69FF4);

    KIT_BLOCK(0xB69FF4, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69FF4, 0x82))); // $B6:9FF4  LDX $82
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69FF4, 0x1375)));  // $B6:9FF6  LDY $1375,X
    if (kit_branch(cpu, 0xB69FF4, cpu->flag_z)) goto block_A017;         // $B6:9FF9  BEQ $A017

    KIT_BLOCK(0xB69FFB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A018, 0xB69FFB);                                 // $B6:9FFB  JSR $A018

    KIT_BLOCK(0xB69FFE, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB69FFE, cpu->flag_z)) goto block_A017;         // $B6:9FFE  BEQ $A017

    KIT_BLOCK(0xB6A000, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                            // $B6:A000  STZ $1375,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A000, 0x13E9)));  // $B6:A003  LDA $13E9,X
    if (kit_branch(cpu, 0xB6A000, cpu->flag_z)) goto block_A017;         // $B6:A006  BEQ $A017

    KIT_BLOCK(0xB6A008, kit_cycles(kW16, kW16, {0x9D, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $B6:A008  STA $1631,X
    KIT_JSR(lbl::CODE_B69F08, 0xB6A00B);                                 // $B6:A00B  JSR $9F08

    KIT_BLOCK(0xB6A00E, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E0F), 0);                              // $B6:A00E  STZ $1E0F
    kit_lda16(cpu, 0x0001);                                              // $B6:A011  LDA #$0001
    KIT_JSR(lbl::CODE_B69FA9, 0xB6A014);                                 // $B6:A014  JSR $9FA9

block_A017:
    KIT_BLOCK(0xB6A017, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6A017);                                                   // $B6:A017  RTS
}
