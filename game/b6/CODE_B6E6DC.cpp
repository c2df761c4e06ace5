// Bouncing projectile, sub-state 0 (flight): the y speed drops by $70 a
// frame (a borrowing subtraction is held at $F800 or above), the projectile
// moves (Sprite_ApplyVelocity_Map), and at or below its controller's height
// it bounces: y = the controller's y, y speed $0500, the x speed negated
// into $0F25 too when its bit 14 equals bit 14 of the direction word $14F9,
// sub-state 1, and three sprites of templates $FB0D, $FB21 and $FB3D created
// (CODE_B5801C, carries not tested) with both flip bits cleared for them and
// the attribute word restored afterwards, then sound effect 8. Every frame
// ends with the contact test CODE_BFC6EE, Anim_Advance and the long jump to
// the off-screen removal CODE_BDF421.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: $B6:E6DC $B6:E744 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:E6DC block
// stated at: $B6:E6E7 block
// stated at: $B6:E6EC block
// stated at: $B6:E6EF block
// stated at: $B6:E6F2 JSR Sprite_ApplyVelocity_Map
// stated at: $B6:E6F5 block
// stated at: $B6:E700 block
// stated at: $B6:E714 block
// stated at: $B6:E721 block
// stated at: $B6:E731 JSL CODE_B5801C
// stated at: $B6:E735 block
// stated at: $B6:E738 JSL CODE_B5801C
// stated at: $B6:E73C block
// stated at: $B6:E73F JSL CODE_B5801C
// stated at: $B6:E743 block
// stated at: $B6:E74C JSL Sound_QueueSFX_Far
// stated at: $B6:E750 block
// stated at: $B6:E750 JSL CODE_BFC6EE
// stated at: $B6:E754 block
// stated at: $B6:E754 JSL Anim_Advance
// stated at: $B6:E758 block
// stated at: $B6:E758 JML
//
// precision: reconstructed
//
//   $B6:E6DC  A6 82        LDX $82
//   $B6:E6DE  BD F1 0E     LDA $0EF1,X
//   $B6:E6E1  38           SEC
//   $B6:E6E2  E9 70 00     SBC #$0070
//   $B6:E6E5  B0 08        BCS $E6EF
//   $B6:E6E7  C9 00 F8     CMP #$F800
//   $B6:E6EA  B0 03        BCS $E6EF
//   $B6:E6EC  A9 00 F8     LDA #$F800
//   $B6:E6EF  9D F1 0E     STA $0EF1,X
//   $B6:E6F2  20 90 93     JSR $9390
//   $B6:E6F5  BC ED 0D     LDY $0DED,X
//   $B6:E6F8  B9 C1 0B     LDA $0BC1,Y
//   $B6:E6FB  DD C1 0B     CMP $0BC1,X
//   $B6:E6FE  90 50        BCC $E750
//   $B6:E700  9D C1 0B     STA $0BC1,X
//   $B6:E703  A9 00 05     LDA #$0500
//   $B6:E706  9D F1 0E     STA $0EF1,X
//   $B6:E709  BD 89 0E     LDA $0E89,X
//   $B6:E70C  5D F9 14     EOR $14F9,X
//   $B6:E70F  29 00 40     AND #$4000
//   $B6:E712  D0 0D        BNE $E721
//   $B6:E714  BD 89 0E     LDA $0E89,X
//   $B6:E717  49 FF FF     EOR #$FFFF
//   $B6:E71A  1A           INC A
//   $B6:E71B  9D 89 0E     STA $0E89,X
//   $B6:E71E  9D 25 0F     STA $0F25,X
//   $B6:E721  FE 2D 15     INC $152D,X
//   $B6:E724  BD 69 0C     LDA $0C69,X
//   $B6:E727  48           PHA
//   $B6:E728  29 FF 3F     AND #$3FFF
//   $B6:E72B  9D 69 0C     STA $0C69,X
//   $B6:E72E  A0 0D FB     LDY #$FB0D
//   $B6:E731  22 1C 80 B5  JSL $B5:801C
//   $B6:E735  A0 21 FB     LDY #$FB21
//   $B6:E738  22 1C 80 B5  JSL $B5:801C
//   $B6:E73C  A0 3D FB     LDY #$FB3D
//   $B6:E73F  22 1C 80 B5  JSL $B5:801C
//   $B6:E743  68           PLA
//   $B6:E744  A6 82        LDX $82
//   $B6:E746  9D 69 0C     STA $0C69,X
//   $B6:E749  A9 08 00     LDA #$0008
//   $B6:E74C  22 09 FB BF  JSL $BF:FB09
//   $B6:E750  22 EE C6 BF  JSL $BF:C6EE
//   $B6:E754  22 E1 80 BE  JSL $BE:80E1
//   $B6:E758  5C 21 F4 BD  JML $BD:F421
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E6DC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E6DC_M0X0", 0xB6E6DC);

    KIT_BLOCK(0xB6E6DC, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xE9, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E6DC, 0x82))); // $B6:E6DC  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E6DC, 0x0EF1))); // $B6:E6DE  LDA $0EF1,X
    kit_sec(cpu);                                                        // $B6:E6E1  SEC
    kit_sbc16(cpu, 0x0070);                                              // $B6:E6E2  SBC #$0070
    if (kit_branch(cpu, 0xB6E6DC, cpu->flag_c)) goto block_E6EF;         // $B6:E6E5  BCS $E6EF

    KIT_BLOCK(0xB6E6E7, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xF800);                                              // $B6:E6E7  CMP #$F800
    if (kit_branch(cpu, 0xB6E6E7, cpu->flag_c)) goto block_E6EF;         // $B6:E6EA  BCS $E6EF

    KIT_BLOCK(0xB6E6EC, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xF800);                                              // $B6:E6EC  LDA #$F800

block_E6EF:
    KIT_BLOCK(0xB6E6EF, kit_cycles(kW16, kW16, {0x9D, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:E6EF  STA $0EF1,X
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6E6F2);                    // $B6:E6F2  JSR $9390

    KIT_BLOCK(0xB6E6F5, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0xDD, 0x90}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E6F5, 0x0DED))); // $B6:E6F5  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E6F5, 0x0BC1))); // $B6:E6F8  LDA $0BC1,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E6F5, 0x0BC1)));  // $B6:E6FB  CMP $0BC1,X
    if (kit_branch(cpu, 0xB6E6F5, !cpu->flag_c)) goto block_E750;        // $B6:E6FE  BCC $E750

    KIT_BLOCK(0xB6E700, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x9D, 0xBD, 0x5D, 0x29, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:E700  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0x0500);                                    // $B6:E703  LDA #$0500
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:E706  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E700, 0x0E89))); // $B6:E709  LDA $0E89,X
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E700, 0x14F9))); // $B6:E70C  EOR $14F9,X
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $B6:E70F  AND #$4000
    if (kit_branch(cpu, 0xB6E700, !cpu->flag_z)) goto block_E721;        // $B6:E712  BNE $E721

    KIT_BLOCK(0xB6E714, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x1A, 0x9D, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E714, 0x0E89))); // $B6:E714  LDA $0E89,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:E717  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:E71A  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:E71B  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:E71E  STA $0F25,X

block_E721:
    KIT_BLOCK(0xB6E721, kit_cycles(kW16, kW16, {0xFE, 0xBD, 0x48, 0x29, 0x9D, 0xA0, 0x22}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D));                    // $B6:E721  INC $152D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E721, 0x0C69))); // $B6:E724  LDA $0C69,X
    kit_pha16(cpu);                                                      // $B6:E727  PHA
    kit_and16<kNoFlags>(cpu, 0x3FFF);                                    // $B6:E728  AND #$3FFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:E72B  STA $0C69,X
    kit_ldy16(cpu, 0xFB0D);                                              // $B6:E72E  LDY #$FB0D
    KIT_JSL(lbl::CODE_B5801C, 0xB6E731);                                 // $B6:E731  JSL $B5:801C

    KIT_BLOCK(0xB6E735, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xFB21);                                              // $B6:E735  LDY #$FB21
    KIT_JSL(lbl::CODE_B5801C, 0xB6E738);                                 // $B6:E738  JSL $B5:801C

    KIT_BLOCK(0xB6E73C, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xFB3D);                                              // $B6:E73C  LDY #$FB3D
    KIT_JSL(lbl::CODE_B5801C, 0xB6E73F);                                 // $B6:E73F  JSL $B5:801C

    KIT_BLOCK(0xB6E743, kit_cycles(kW16, kW16, {0x68, 0xA6, 0x9D, 0xA9, 0x22}));
    kit_pla16<kNoFlags>(cpu);                                            // $B6:E743  PLA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E743, 0x82))); // $B6:E744  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:E746  STA $0C69,X
    kit_lda16(cpu, 0x0008);                                              // $B6:E749  LDA #$0008
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6E74C);                          // $B6:E74C  JSL $BF:FB09

block_E750:
    KIT_BLOCK(0xB6E750, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6E750);                                 // $B6:E750  JSL $BF:C6EE

    KIT_BLOCK(0xB6E754, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6E754);                                // $B6:E754  JSL $BE:80E1

    KIT_BLOCK(0xB6E758, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xB6E758);                                 // $B6:E758  JML $BD:F421
}
