// Bouncing projectile sub-machine: when the slot that the controller slot
// names in its $1375 (the watched slot) is in sub-state 9, the effect of
// template $F6BD is created (CODE_B5804C, carry not tested) and the
// projectile's slot is freed by the long jump to Sprite_Despawn. Otherwise
// it doubles its own sub-state $152D,Y and jumps through the two-word table
// at $B6:E6D8 (ROM data) to the flight or after-bounce state, which takes
// over the entry frame; any other table word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; its block addresses, the
// call and jump sites and the table's address fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:E6B6 block
// stated at: $B6:E6C5 block
// stated at: $B6:E6C8 JSL CODE_B5804C
// stated at: $B6:E6CC block
// stated at: $B6:E6CC JML
// stated at: $B6:E6D0 block
// stated at: $B6:E6D5 JMP
//
// precision: reconstructed
//
//   $B6:E6B6  BE ED 0D     LDX $0DED,Y
//   $B6:E6B9  BD 75 13     LDA $1375,X
//   $B6:E6BC  AA           TAX
//   $B6:E6BD  BD 2D 15     LDA $152D,X
//   $B6:E6C0  C9 09 00     CMP #$0009
//   $B6:E6C3  D0 0B        BNE $E6D0
//   $B6:E6C5  A0 BD F6     LDY #$F6BD
//   $B6:E6C8  22 4C 80 B5  JSL $B5:804C
//   $B6:E6CC  5C 76 F4 BD  JML $BD:F476
//   $B6:E6D0  B9 2D 15     LDA $152D,Y
//   $B6:E6D3  0A           ASL A
//   $B6:E6D4  AA           TAX
//   $B6:E6D5  7C D8 E6     JMP ($E6D8,X)
//                          // targets CODE_B6E6DC CODE_B6E75C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E6B6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E6B6_M0X0", 0xB6E6B6);

    KIT_BLOCK(0xB6E6B6, kit_cycles(kW16, kW16, {0xBE, 0xBD, 0xAA, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E6B6, 0x0DED))); // $B6:E6B6  LDX $0DED,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E6B6, 0x1375))); // $B6:E6B9  LDA $1375,X
    kit_tax16<kNoFlags>(cpu);                                            // $B6:E6BC  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E6B6, 0x152D))); // $B6:E6BD  LDA $152D,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0009);                             // $B6:E6C0  CMP #$0009
    if (kit_branch(cpu, 0xB6E6B6, !cpu->flag_z)) goto block_E6D0;        // $B6:E6C3  BNE $E6D0

    KIT_BLOCK(0xB6E6C5, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xF6BD);                                              // $B6:E6C5  LDY #$F6BD
    KIT_JSL(lbl::CODE_B5804C, 0xB6E6C8);                                 // $B6:E6C8  JSL $B5:804C

    KIT_BLOCK(0xB6E6CC, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xB6E6CC);                              // $B6:E6CC  JML $BD:F476

block_E6D0:
    KIT_BLOCK(0xB6E6D0, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E6D0, 0x152D))); // $B6:E6D0  LDA $152D,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:E6D3  ASL A
    kit_tax16(cpu);                                                      // $B6:E6D4  TAX
    KIT_JMP_TABLE(0xB6E6D5, 0xE6D8, lbl::CODE_B6E6DC, lbl::CODE_B6E75C); // $B6:E6D5  JMP ($E6D8,X)
}
