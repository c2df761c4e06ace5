// Minecart, ready for a rider (second kind): while the active hero's state word is 46 (it rides a
// cart already) the cart is removed (JML Sprite_Despawn at $B6:9CE2); otherwise state 1 and the
// field reset, button action 1 (the cart jumps), collision class 8, rolling-sound id 0, and a far
// return without the riderless steps.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9CFC) fixes their length.
// free bytes: none
// stated at: $B6:9CD6 JSL Player_GetIndexOffset_Far
// stated at: $B6:9CE2 JML
// stated at: $B6:9CE6 block
// stated at: $B6:9CE9 JSR CODE_B69FA9
// stated at: $B6:9CFB RTL
//
// precision: reconstructed
//
//   $B6:9CD6  22 9C 9B 80  JSL $80:9B9C
//   $B6:9CDA  B9 29 10     LDA $1029,Y
//   $B6:9CDD  C9 2E 00     CMP #$002E
//   $B6:9CE0  D0 04        BNE $9CE6
//   $B6:9CE2  5C 76 F4 BD  JML $BD:F476
//   $B6:9CE6  A9 01 00     LDA #$0001
//   $B6:9CE9  20 A9 9F     JSR $9FA9
//   $B6:9CEC  A9 01 00     LDA #$0001
//   $B6:9CEF  9D 2D 15     STA $152D,X
//   $B6:9CF2  A9 08 00     LDA #$0008
//   $B6:9CF5  9D A1 11     STA $11A1,X
//   $B6:9CF8  9E ED 0D     STZ $0DED,X
//   $B6:9CFB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69CD6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69CD6_M0X0", 0xB69CD6);

    KIT_BLOCK(0xB69CD6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB69CD6);                   // $B6:9CD6  JSL $80:9B9C

    KIT_BLOCK(0xB69CDA, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB69CDA, 0x1029))); // $B6:9CDA  LDA $1029,Y
    kit_cmp16(cpu, 0x002E);                                              // $B6:9CDD  CMP #$002E
    if (kit_branch(cpu, 0xB69CDA, !cpu->flag_z)) goto block_9CE6;        // $B6:9CE0  BNE $9CE6

    KIT_BLOCK(0xB69CE2, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xB69CE2);                              // $B6:9CE2  JML $BD:F476

block_9CE6:
    KIT_BLOCK(0xB69CE6, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);                                              // $B6:9CE6  LDA #$0001
    KIT_JSR(lbl::CODE_B69FA9, 0xB69CE9);                                 // $B6:9CE9  JSR $9FA9

    KIT_BLOCK(0xB69CEC, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0x9E, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:9CEC  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:9CEF  STA $152D,X
    kit_lda16(cpu, 0x0008);                                              // $B6:9CF2  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $B6:9CF5  STA $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DED), 0);                            // $B6:9CF8  STZ $0DED,X
    KIT_RTL(0xB69CFB);                                                   // $B6:9CFB  RTL
}
