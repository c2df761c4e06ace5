// Barrel cannon firing state: the travel step and the carried hero; the
// frame timer $14F9 goes down by one and until it turns negative the state
// returns by RTL ($BF:E54E). Then the barrel fires: the active hero's $1699
// loses bits 0-1; the state goes up by one with a timer of $0020; bit $0200
// clears bit 0 of $1929; the carried hero gets $11A1 = $00C1 and state $28,
// or for a destination barrel (bit $0080) $0565 and $1705 from $1561, the
// progress bit $12D9 recorded (CODE_BCB912) unless the entrance's flag word
// at $81:D102 has bit $0800, state $2A with $11A1 = 1 and the placement
// marked (CODE_BCBC37); the hero's $1375 and $13E9 take the two bytes of
// $0FC1; sound 4; the flight animation (CODE_BFE82F) with dp $82 and dp $84
// the hero's; bits $0024 snap the aim ($1491 + $0AAA AND $E000); the display
// frame, the launch velocity and the firing effect; bit $0800 frees the
// barrel (Sprite_Despawn). RTL ($BF:E633).
//
// Bytes reconstructed from the routine's steps; its calls and the stated
// RTL addresses fix the lengths.
// free bytes: $BF:E54C-$E54E BMI to the firing over the stated RTL at $E54E (shortest)
// free bytes: $BF:E57A-$E57D LDA $152D,X then TAY for Y = $152D,X, the byte the stated RTL at $E633 leaves (stated)
// free bytes: $BF:E592 BRA from the ordinary barrel's state store to the shared step 15 (shortest)
// stated at: $BF:E54E RTL
// stated at: $BF:E622 JSR CODE_BFE634
// stated at: $BF:E633 RTL
//
// precision: reconstructed
//
//   $BF:E541  20 F1 E8     JSR $E8F1
//   $BF:E544  20 5B E7     JSR $E75B
//   $BF:E547  A6 82        LDX $82
//   $BF:E549  DE F9 14     DEC $14F9,X
//   $BF:E54C  30 01        BMI $E54F
//   $BF:E54E  6B           RTL
//   $BF:E54F  22 9C 9B 80  JSL $80:9B9C
//   $BF:E553  88           DEY
//   $BF:E554  88           DEY
//   $BF:E555  B9 99 16     LDA $1699,Y
//   $BF:E558  29 FC FF     AND #$FFFC
//   $BF:E55B  99 99 16     STA $1699,Y
//   $BF:E55E  A6 82        LDX $82
//   $BF:E560  FE 29 10     INC $1029,X
//   $BF:E563  A9 20 00     LDA #$0020
//   $BF:E566  9D F9 14     STA $14F9,X
//   $BF:E569  BD 5D 14     LDA $145D,X
//   $BF:E56C  29 00 02     AND #$0200
//   $BF:E56F  F0 09        BEQ $E57A
//   $BF:E571  AD 29 19     LDA $1929
//   $BF:E574  29 FE FF     AND #$FFFE
//   $BF:E577  8D 29 19     STA $1929
//   $BF:E57A  BD 2D 15     LDA $152D,X
//   $BF:E57D  A8           TAY
//   $BF:E57E  A9 C1 00     LDA #$00C1
//   $BF:E581  99 A1 11     STA $11A1,Y
//   $BF:E584  BD 5D 14     LDA $145D,X
//   $BF:E587  29 80 00     AND #$0080
//   $BF:E58A  D0 08        BNE $E594
//   $BF:E58C  A9 28 00     LDA #$0028
//   $BF:E58F  99 29 10     STA $1029,Y
//   $BF:E592  80 45        BRA $E5D9
//   $BF:E594  BD 61 15     LDA $1561,X
//   $BF:E597  EB           XBA
//   $BF:E598  29 FF 00     AND #$00FF
//   $BF:E59B  8D 65 05     STA $0565
//   $BF:E59E  BD 61 15     LDA $1561,X
//   $BF:E5A1  29 FF 00     AND #$00FF
//   $BF:E5A4  88           DEY
//   $BF:E5A5  88           DEY
//   $BF:E5A6  99 05 17     STA $1705,Y
//   $BF:E5A9  5A           PHY
//   $BF:E5AA  DA           PHX
//   $BF:E5AB  0A           ASL A
//   $BF:E5AC  AA           TAX
//   $BF:E5AD  BF 02 D1 81  LDA $81:D102,X
//   $BF:E5B1  29 00 08     AND #$0800
//   $BF:E5B4  D0 0B        BNE $E5C1
//   $BF:E5B6  A6 82        LDX $82
//   $BF:E5B8  BD D9 12     LDA $12D9,X
//   $BF:E5BB  F0 04        BEQ $E5C1
//   $BF:E5BD  22 12 B9 BC  JSL $BC:B912
//   $BF:E5C1  FA           PLX
//   $BF:E5C2  7A           PLY
//   $BF:E5C3  C8           INY
//   $BF:E5C4  C8           INY
//   $BF:E5C5  A9 2A 00     LDA #$002A
//   $BF:E5C8  99 29 10     STA $1029,Y
//   $BF:E5CB  A9 01 00     LDA #$0001
//   $BF:E5CE  99 A1 11     STA $11A1,Y
//   $BF:E5D1  5A           PHY
//   $BF:E5D2  DA           PHX
//   $BF:E5D3  22 37 BC BC  JSL $BC:BC37
//   $BF:E5D7  FA           PLX
//   $BF:E5D8  7A           PLY
//   $BF:E5D9  BD C1 0F     LDA $0FC1,X
//   $BF:E5DC  EB           XBA
//   $BF:E5DD  29 FF 00     AND #$00FF
//   $BF:E5E0  99 75 13     STA $1375,Y
//   $BF:E5E3  BD C1 0F     LDA $0FC1,X
//   $BF:E5E6  29 FF 00     AND #$00FF
//   $BF:E5E9  99 E9 13     STA $13E9,Y
//   $BF:E5EC  A9 04 00     LDA #$0004
//   $BF:E5EF  20 0D FB     JSR $FB0D
//   $BF:E5F2  A5 82        LDA $82
//   $BF:E5F4  48           PHA
//   $BF:E5F5  98           TYA
//   $BF:E5F6  85 82        STA $82
//   $BF:E5F8  3A           DEC A
//   $BF:E5F9  3A           DEC A
//   $BF:E5FA  85 84        STA $84
//   $BF:E5FC  20 2F E8     JSR $E82F
//   $BF:E5FF  68           PLA
//   $BF:E600  85 82        STA $82
//   $BF:E602  A6 82        LDX $82
//   $BF:E604  BD 5D 14     LDA $145D,X
//   $BF:E607  29 24 00     AND #$0024
//   $BF:E60A  C9 24 00     CMP #$0024
//   $BF:E60D  D0 0D        BNE $E61C
//   $BF:E60F  BD 91 14     LDA $1491,X
//   $BF:E612  18           CLC
//   $BF:E613  69 AA 0A     ADC #$0AAA
//   $BF:E616  29 00 E0     AND #$E000
//   $BF:E619  9D 91 14     STA $1491,X
//   $BF:E61C  20 70 E7     JSR $E770
//   $BF:E61F  20 87 E8     JSR $E887
//   $BF:E622  20 34 E6     JSR $E634
//   $BF:E625  A6 82        LDX $82
//   $BF:E627  BD 5D 14     LDA $145D,X
//   $BF:E62A  29 00 08     AND #$0800
//   $BF:E62D  F0 04        BEQ $E633
//   $BF:E62F  22 76 F4 BD  JSL $BD:F476
//   $BF:E633  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE541_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE541_M0X0", 0xBFE541);

    KIT_BLOCK(0xBFE541, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE8F1, 0xBFE541);                                 // $BF:E541  JSR $E8F1

    KIT_BLOCK(0xBFE544, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE75B, 0xBFE544);                                 // $BF:E544  JSR $E75B

    KIT_BLOCK(0xBFE547, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE547, 0x82))); // $BF:E547  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x14F9));                              // $BF:E549  DEC $14F9,X
    if (kit_branch(cpu, 0xBFE547, cpu->flag_n)) goto block_E54F;         // $BF:E54C  BMI $E54F

    KIT_BLOCK(0xBFE54E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE54E);                                                   // $BF:E54E  RTL

block_E54F:
    KIT_BLOCK(0xBFE54F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBFE54F);                   // $BF:E54F  JSL $80:9B9C

    KIT_BLOCK(0xBFE553, kit_cycles(kW16, kW16, {0x88, 0x88, 0xB9, 0x29, 0x99, 0xA6, 0xFE, 0xA9, 0x9D, 0xBD, 0x29, 0xF0}));
    kit_dey16<kNoFlags>(cpu);                                            // $BF:E553  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:E554  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE553, 0x1699))); // $BF:E555  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFFFC);                                    // $BF:E558  AND #$FFFC
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:E55B  STA $1699,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE553, 0x82))); // $BF:E55E  LDX $82
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $BF:E560  INC $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $BF:E563  LDA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $BF:E566  STA $14F9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE553, 0x145D))); // $BF:E569  LDA $145D,X
    kit_and16<kFlagZ>(cpu, 0x0200);                                      // $BF:E56C  AND #$0200
    if (kit_branch(cpu, 0xBFE553, cpu->flag_z)) goto block_E57A;         // $BF:E56F  BEQ $E57A

    KIT_BLOCK(0xBFE571, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1929)));       // $BF:E571  LDA $1929
    kit_and16<kNoFlags>(cpu, 0xFFFE);                                    // $BF:E574  AND #$FFFE
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:E577  STA $1929

block_E57A:
    KIT_BLOCK(0xBFE57A, kit_cycles(kW16, kW16, {0xBD, 0xA8, 0xA9, 0x99, 0xBD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE57A, 0x152D))); // $BF:E57A  LDA $152D,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:E57D  TAY
    kit_lda16<kNoFlags>(cpu, 0x00C1);                                    // $BF:E57E  LDA #$00C1
    kit_wr16(cpu, kit_abs_y(cpu, 0x11A1), cpu->a);                       // $BF:E581  STA $11A1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE57A, 0x145D))); // $BF:E584  LDA $145D,X
    kit_and16<kFlagZ>(cpu, 0x0080);                                      // $BF:E587  AND #$0080
    if (kit_branch(cpu, 0xBFE57A, !cpu->flag_z)) goto block_E594;        // $BF:E58A  BNE $E594

    KIT_BLOCK(0xBFE58C, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x80}));
    kit_lda16(cpu, 0x0028);                                              // $BF:E58C  LDA #$0028
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $BF:E58F  STA $1029,Y
    goto block_E5D9;                                                     // $BF:E592  BRA $E5D9

block_E594:
    KIT_BLOCK(0xBFE594, kit_cycles(kW16, kW16, {0xBD, 0xEB, 0x29, 0x8D, 0xBD, 0x29, 0x88, 0x88, 0x99, 0x5A, 0xDA, 0x0A, 0xAA, 0xBF, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE594, 0x1561))); // $BF:E594  LDA $1561,X
    kit_xba<kNoFlags>(cpu);                                              // $BF:E597  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:E598  AND #$00FF
    kit_wr16(cpu, kit_abs(cpu, 0x0565), cpu->a);                         // $BF:E59B  STA $0565
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE594, 0x1561))); // $BF:E59E  LDA $1561,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:E5A1  AND #$00FF
    kit_dey16<kNoFlags>(cpu);                                            // $BF:E5A4  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:E5A5  DEY
    kit_wr16(cpu, kit_abs_y(cpu, 0x1705), cpu->a);                       // $BF:E5A6  STA $1705,Y
    kit_phy16(cpu);                                                      // $BF:E5A9  PHY
    kit_phx16(cpu);                                                      // $BF:E5AA  PHX
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:E5AB  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BF:E5AC  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81D102)));  // $BF:E5AD  LDA $81:D102,X
    kit_and16<kFlagZ>(cpu, 0x0800);                                      // $BF:E5B1  AND #$0800
    if (kit_branch(cpu, 0xBFE594, !cpu->flag_z)) goto block_E5C1;        // $BF:E5B4  BNE $E5C1

    KIT_BLOCK(0xBFE5B6, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE5B6, 0x82))); // $BF:E5B6  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE5B6, 0x12D9)));  // $BF:E5B8  LDA $12D9,X
    if (kit_branch(cpu, 0xBFE5B6, cpu->flag_z)) goto block_E5C1;         // $BF:E5BB  BEQ $E5C1

    KIT_BLOCK(0xBFE5BD, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCB912, 0xBFE5BD);                                 // $BF:E5BD  JSL $BC:B912

block_E5C1:
    KIT_BLOCK(0xBFE5C1, kit_cycles(kW16, kW16, {0xFA, 0x7A, 0xC8, 0xC8, 0xA9, 0x99, 0xA9, 0x99, 0x5A, 0xDA, 0x22}));
    kit_plx16<kNoFlags>(cpu);                                            // $BF:E5C1  PLX
    kit_ply16<kNoFlags>(cpu);                                            // $BF:E5C2  PLY
    kit_iny16<kNoFlags>(cpu);                                            // $BF:E5C3  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BF:E5C4  INY
    kit_lda16<kNoFlags>(cpu, 0x002A);                                    // $BF:E5C5  LDA #$002A
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $BF:E5C8  STA $1029,Y
    kit_lda16(cpu, 0x0001);                                              // $BF:E5CB  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x11A1), cpu->a);                       // $BF:E5CE  STA $11A1,Y
    kit_phy16(cpu);                                                      // $BF:E5D1  PHY
    kit_phx16(cpu);                                                      // $BF:E5D2  PHX
    KIT_JSL(lbl::CODE_BCBC37, 0xBFE5D3);                                 // $BF:E5D3  JSL $BC:BC37

    KIT_BLOCK(0xBFE5D7, kit_cycles(kW16, kW16, {0xFA, 0x7A}));
    kit_plx16<kNoFlags>(cpu);                                            // $BF:E5D7  PLX
    kit_ply16<kNoFlags>(cpu);                                            // $BF:E5D8  PLY

block_E5D9:
    KIT_BLOCK(0xBFE5D9, kit_cycles(kW16, kW16, {0xBD, 0xEB, 0x29, 0x99, 0xBD, 0x29, 0x99, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE5D9, 0x0FC1))); // $BF:E5D9  LDA $0FC1,X
    kit_xba<kNoFlags>(cpu);                                              // $BF:E5DC  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:E5DD  AND #$00FF
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:E5E0  STA $1375,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE5D9, 0x0FC1))); // $BF:E5E3  LDA $0FC1,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:E5E6  AND #$00FF
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $BF:E5E9  STA $13E9,Y
    kit_lda16(cpu, 0x0004);                                              // $BF:E5EC  LDA #$0004
    KIT_JSR(lbl::Sound_QueueSFX, 0xBFE5EF);                              // $BF:E5EF  JSR $FB0D

    KIT_BLOCK(0xBFE5F2, kit_cycles(kW16, kW16, {0xA5, 0x48, 0x98, 0x85, 0x3A, 0x3A, 0x85, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE5F2, 0x82))); // $BF:E5F2  LDA $82
    kit_pha16(cpu);                                                      // $BF:E5F4  PHA
    kit_tya16<kNoFlags>(cpu);                                            // $BF:E5F5  TYA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFE5F2, 0x82), cpu->a);                // $BF:E5F6  STA $82
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:E5F8  DEC A
    kit_dec_a16(cpu);                                                    // $BF:E5F9  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFE5F2, 0x84), cpu->a);                // $BF:E5FA  STA $84
    KIT_JSR(lbl::CODE_BFE82F, 0xBFE5FC);                                 // $BF:E5FC  JSR $E82F

    KIT_BLOCK(0xBFE5FF, kit_cycles(kW16, kW16, {0x68, 0x85, 0xA6, 0xBD, 0x29, 0xC9, 0xD0}));
    kit_pla16<kNoFlags>(cpu);                                            // $BF:E5FF  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFE5FF, 0x82), cpu->a);                // $BF:E600  STA $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE5FF, 0x82))); // $BF:E602  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE5FF, 0x145D))); // $BF:E604  LDA $145D,X
    kit_and16<kNoFlags>(cpu, 0x0024);                                    // $BF:E607  AND #$0024
    kit_cmp16(cpu, 0x0024);                                              // $BF:E60A  CMP #$0024
    if (kit_branch(cpu, 0xBFE5FF, !cpu->flag_z)) goto block_E61C;        // $BF:E60D  BNE $E61C

    KIT_BLOCK(0xBFE60F, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x29, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE60F, 0x1491))); // $BF:E60F  LDA $1491,X
    kit_clc(cpu);                                                        // $BF:E612  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0AAA);                             // $BF:E613  ADC #$0AAA
    kit_and16(cpu, 0xE000);                                              // $BF:E616  AND #$E000
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $BF:E619  STA $1491,X

block_E61C:
    KIT_BLOCK(0xBFE61C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE770, 0xBFE61C);                                 // $BF:E61C  JSR $E770

    KIT_BLOCK(0xBFE61F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE887, 0xBFE61F);                                 // $BF:E61F  JSR $E887

    KIT_BLOCK(0xBFE622, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE634, 0xBFE622);                                 // $BF:E622  JSR $E634

    KIT_BLOCK(0xBFE625, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE625, 0x82))); // $BF:E625  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE625, 0x145D))); // $BF:E627  LDA $145D,X
    kit_and16(cpu, 0x0800);                                              // $BF:E62A  AND #$0800
    if (kit_branch(cpu, 0xBFE625, cpu->flag_z)) goto block_E633;         // $BF:E62D  BEQ $E633

    KIT_BLOCK(0xBFE62F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xBFE62F);                              // $BF:E62F  JSL $BD:F476

block_E633:
    KIT_BLOCK(0xBFE633, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE633);                                                   // $BF:E633  RTL
}
