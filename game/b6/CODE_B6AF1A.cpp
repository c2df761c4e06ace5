// Line-guided platform: despawns the platform when the active hero is $0200 (512) pixels or more
// to its right (hero x - platform x, unsigned, without a borrow); carry set when it did
// (Sprite_Despawn, JSL from $B6:AF2E), clear otherwise. Near return with X = CurrentSpriteSlot.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:AF34) fixes their length.
// free bytes: $B6:AF1A-$AF1B LDX $82 direct page (shortest)
// free bytes: $B6:AF27-$AF2D BCC $AF33 twice: the carry the SBC and the CMP leave is the routine's clear carry, so both keep paths share the stated RTS at $B6:AF33 (stated)
// extent: $B6:AF1A-$AF33, the routine's stated addresses, up to the next label CODE_B6AF34
// stated at: $B6:AF1C JSL Player_GetIndexOffset_Far
// stated at: $B6:AF2E JSL Sprite_Despawn
// stated at: $B6:AF33 RTS
//
// precision: reconstructed
//
//   $B6:AF1A  A6 82        LDX $82
//   $B6:AF1C  22 9C 9B 80  JSL $80:9B9C
//   $B6:AF20  B9 19 0B     LDA $0B19,Y
//   $B6:AF23  38           SEC
//   $B6:AF24  FD 19 0B     SBC $0B19,X
//   $B6:AF27  90 0A        BCC $AF33
//   $B6:AF29  C9 00 02     CMP #$0200
//   $B6:AF2C  90 05        BCC $AF33
//   $B6:AF2E  22 76 F4 BD  JSL $BD:F476
//   $B6:AF32  38           SEC
//   $B6:AF33  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AF1A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AF1A_M0X0", 0xB6AF1A);

    KIT_BLOCK(0xB6AF1A, kit_cycles(kW16, kW16, {0xA6, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AF1A, 0x82)));        // $B6:AF1A  LDX $82
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6AF1C);                   // $B6:AF1C  JSL $80:9B9C

    KIT_BLOCK(0xB6AF20, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AF20, 0x0B19))); // $B6:AF20  LDA $0B19,Y
    kit_sec(cpu);                                                        // $B6:AF23  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AF20, 0x0B19)));  // $B6:AF24  SBC $0B19,X
    if (kit_branch(cpu, 0xB6AF20, !cpu->flag_c)) goto block_AF33;        // $B6:AF27  BCC $AF33

    KIT_BLOCK(0xB6AF29, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x0200);                                              // $B6:AF29  CMP #$0200
    if (kit_branch(cpu, 0xB6AF29, !cpu->flag_c)) goto block_AF33;        // $B6:AF2C  BCC $AF33

    KIT_BLOCK(0xB6AF2E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xB6AF2E);                              // $B6:AF2E  JSL $BD:F476

    KIT_BLOCK(0xB6AF32, kit_cycles(kW16, kW16, {0x38}));
    kit_sec(cpu);                                                        // $B6:AF32  SEC

block_AF33:
    KIT_BLOCK(0xB6AF33, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6AF33);                                                   // $B6:AF33  RTS
}
