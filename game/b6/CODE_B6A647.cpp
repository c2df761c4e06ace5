// Minecart sparks (type $52), body: X := the spark's cart ($1375,Y). A cart
// off the ground ($1631,X not 0) ends the spark through the placement
// handling (JML CODE_BDF500); else the spark is placed on the cart
// (CODE_B6A59E), animated (Anim_Advance) and checked against the wide
// window (JML CODE_BDF4EE).
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: $B6:A647 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:A647 block
// stated at: $B6:A651 block
// stated at: $B6:A651 JSR CODE_B6A59E
// stated at: $B6:A654 block
// stated at: $B6:A654 JSL Anim_Advance
// stated at: $B6:A658 block
// stated at: $B6:A65C block
//
// precision: reconstructed
//
//   $B6:A647  A4 82        LDY $82
//   $B6:A649  BE 75 13     LDX $1375,Y
//   $B6:A64C  BD 31 16     LDA $1631,X
//   $B6:A64F  D0 0B        BNE $A65C
//   $B6:A651  20 9E A5     JSR $A59E
//   $B6:A654  22 E1 80 BE  JSL $BE:80E1
//   $B6:A658  5C EE F4 BD  JML $BD:F4EE
//   $B6:A65C  5C 00 F5 BD  JML $BD:F500
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A647_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A647_M0X0", 0xB6A647);

    KIT_BLOCK(0xB6A647, kit_cycles(kW16, kW16, {0xA4, 0xBE, 0xBD, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A647, 0x82))); // $B6:A647  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A647, 0x1375))); // $B6:A649  LDX $1375,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A647, 0x1631)));  // $B6:A64C  LDA $1631,X
    if (kit_branch(cpu, 0xB6A647, !cpu->flag_z)) goto block_A65C;        // $B6:A64F  BNE $A65C

    KIT_BLOCK(0xB6A651, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A59E, 0xB6A651);                                 // $B6:A651  JSR $A59E

    KIT_BLOCK(0xB6A654, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6A654);                                // $B6:A654  JSL $BE:80E1

    KIT_BLOCK(0xB6A658, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, 0xB6A658);                                 // $B6:A658  JML $BD:F4EE

block_A65C:
    KIT_BLOCK(0xB6A65C, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF500, 0xB6A65C);                                 // $B6:A65C  JML $BD:F500
}
