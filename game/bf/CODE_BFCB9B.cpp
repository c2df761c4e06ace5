// Walking waiting state of the buddy: the active hero mounts it by touch
// (the frame ends there); after 301 frames in a row outside the camera
// window it is removed; with the wall bit of $12A5 set it turns
// (speed $0200, negated when the new bit 14 is set); then it moves without gravity
// and animates.
//
// stated at: $BF:CB9B JSR CODE_BFCC24
// stated at: $BF:CB9E BCC $BF:CBA1
// stated at: $BF:CBA0 RTL
// stated at: $BF:CBA1 JSR CODE_BFCBF9
// stated at: $BF:CBA4 BCC $BF:CBAA
// stated at: $BF:CBA6 JML Sprite_Despawn
// stated at: $BF:CBAA LDX
// stated at: $BF:CBB2 BNE $BF:CBB6
// stated at: $BF:CBB4 BRA $BF:CBD1
// stated at: $BF:CBB6 block
// stated at: $BF:CBD1 JSR Sprite_CycleCollisionFlags
// stated at: $BF:CBD4 JSR Sprite_TerrainCollisionA
// stated at: $BF:CBD7 JSL Anim_Advance
// stated at: $BF:CBDB RTL
//
// precision: instruction
//
//   $BF:CB9B  20 24 CC     JSR $CC24
//   $BF:CB9E  90 01        BCC $CBA1
//   $BF:CBA0  6B           RTL
//   $BF:CBA1  20 F9 CB     JSR $CBF9
//   $BF:CBA4  90 04        BCC $CBAA
//   $BF:CBA6  5C 76 F4 BD  JML $BD:F476
//   $BF:CBAA  A6 82        LDX $82
//   $BF:CBAC  BD A5 12     LDA $12A5,X
//   $BF:CBAF  29 02 00     AND #$0002
//   $BF:CBB2  D0 02        BNE $CBB6
//   $BF:CBB4  80 1B        BRA $CBD1
//   $BF:CBB6  BD 69 0C     LDA $0C69,X
//   $BF:CBB9  49 00 40     EOR #$4000
//   $BF:CBBC  9D 69 0C     STA $0C69,X
//   $BF:CBBF  A9 00 02     LDA #$0200
//   $BF:CBC2  3C 69 0C     BIT $0C69,X
//   $BF:CBC5  50 04        BVC $CBCB
//   $BF:CBC7  49 FF FF     EOR #$FFFF
//   $BF:CBCA  1A           INC A
//   $BF:CBCB  9D 89 0E     STA $0E89,X
//   $BF:CBCE  9D 25 0F     STA $0F25,X
//   $BF:CBD1  20 9A A8     JSR $A89A
//   $BF:CBD4  20 DA AC     JSR $ACDA
//   $BF:CBD7  22 E1 80 BE  JSL $BE:80E1
//   $BF:CBDB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCB9B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCB9B_M0X0", 0xBFCB9B);

    KIT_BLOCK(0xBFCB9B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCC24, 0xBFCB9B);                                 // $BF:CB9B  JSR $CC24

    KIT_BLOCK(0xBFCB9E, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFCB9E, !cpu->flag_c)) goto block_CBA1;        // $BF:CB9E  BCC $CBA1

    KIT_BLOCK(0xBFCBA0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFCBA0);                                                   // $BF:CBA0  RTL

block_CBA1:
    KIT_BLOCK(0xBFCBA1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCBF9, 0xBFCBA1);                                 // $BF:CBA1  JSR $CBF9

    KIT_BLOCK(0xBFCBA4, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFCBA4, !cpu->flag_c)) goto block_CBAA;        // $BF:CBA4  BCC $CBAA

    KIT_BLOCK(0xBFCBA6, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xBFCBA6);                              // $BF:CBA6  JML $BD:F476

block_CBAA:
    KIT_BLOCK(0xBFCBAA, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCBAA, 0x82))); // $BF:CBAA  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCBAA, 0x12A5))); // $BF:CBAC  LDA $12A5,X
    kit_and16(cpu, 0x0002);                                              // $BF:CBAF  AND #$0002
    if (kit_branch(cpu, 0xBFCBAA, !cpu->flag_z)) goto block_CBB6;        // $BF:CBB2  BNE $CBB6

    KIT_BLOCK(0xBFCBB4, kit_cycles(kW16, kW16, {0x80}));
    goto block_CBD1;                                                     // $BF:CBB4  BRA $CBD1

block_CBB6:
    KIT_BLOCK(0xBFCBB6, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0xA9, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCBB6, 0x0C69))); // $BF:CBB6  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $BF:CBB9  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:CBBC  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $BF:CBBF  LDA #$0200
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCBB6, 0x0C69)));  // $BF:CBC2  BIT $0C69,X
    if (kit_branch(cpu, 0xBFCBB6, !cpu->flag_v)) goto block_CBCB;        // $BF:CBC5  BVC $CBCB

    KIT_BLOCK(0xBFCBC7, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:CBC7  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:CBCA  INC A

block_CBCB:
    KIT_BLOCK(0xBFCBCB, kit_cycles(kW16, kW16, {0x9D, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:CBCB  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:CBCE  STA $0F25,X

block_CBD1:
    KIT_BLOCK(0xBFCBD1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFCBD1);                  // $BF:CBD1  JSR $A89A

    KIT_BLOCK(0xBFCBD4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionA, 0xBFCBD4);                    // $BF:CBD4  JSR $ACDA

    KIT_BLOCK(0xBFCBD7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFCBD7);                                // $BF:CBD7  JSL $BE:80E1

    KIT_BLOCK(0xBFCBDB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFCBDB);                                                   // $BF:CBDB  RTL
}
