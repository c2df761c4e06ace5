// End of the timed arc (reached by JMP from CODE_BF93E9 in the frame its
// timer runs out): bit 1 of the hero word $1699 cleared, the hero placed
// exactly on the end point ($1491/$14C5), state 2 (or $36 in SceneMode 3)
// through CODE_BFA02C, the follow path of the hero that is not active
// rebuilt, SpritePassFlags 0. When bit 11 of GameStateFlags is set (the hit
// handling asked for it) that bit is cleared, ActiveHeroSelector exchanged
// (1 and 2; 0 stays), the blink period started, the velocities and X target
// cleared, bit 0 of GameStateFlags cleared, state 1 and animation 5: the
// arriving hero becomes the active one. Otherwise only the Y velocity is
// cleared and animation 1 (or $60 in SceneMode 3) starts. Every path ends by
// a long jump into Player_SetAnimation.
//
// extent: $BF:936E-$93E8, the routine's stated addresses
// free bytes: $BF:936E $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:9370 $BF:93AE $BF:93CF $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:93D4 $32 direct page, not absolute $0032 (shortest)
// stated at: $BF:9387 JSR CODE_BFA02C
// stated at: $BF:938A JSL CODE_BCB872
// stated at: $BF:938E STZ
// stated at: $BF:9399 EOR
// stated at: $BF:93A4 EOR
// stated at: $BF:93AA JSL CODE_BFA49A
// stated at: $BF:93CB JML Player_SetAnimation
// stated at: $BF:93CF block
// stated at: $BF:93DE JML Player_SetAnimation
// stated at: $BF:93E5 JML Player_SetAnimation
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and the three long jumps fix every instruction length.
//
//   $BF:936E  A4 84        LDY $84
//   $BF:9370  A6 82        LDX $82
//   $BF:9372  B9 99 16     LDA $1699,Y
//   $BF:9375  29 FD FF     AND #$FFFD
//   $BF:9378  99 99 16     STA $1699,Y
//   $BF:937B  BD 91 14     LDA $1491,X
//   $BF:937E  9D 19 0B     STA $0B19,X
//   $BF:9381  BD C5 14     LDA $14C5,X
//   $BF:9384  9D C1 0B     STA $0BC1,X
//   $BF:9387  20 2C A0     JSR $A02C
//   $BF:938A  22 72 B8 BC  JSL $BC:B872
//   $BF:938E  9C 29 19     STZ $1929
//   $BF:9391  A9 00 08     LDA #$0800
//   $BF:9394  2D 79 05     AND $0579
//   $BF:9397  F0 36        BEQ $93CF
//   $BF:9399  4D 79 05     EOR $0579
//   $BF:939C  8D 79 05     STA $0579
//   $BF:939F  AD 6F 05     LDA $056F
//   $BF:93A2  F0 06        BEQ $93AA
//   $BF:93A4  49 03 00     EOR #$0003
//   $BF:93A7  8D 6F 05     STA $056F
//   $BF:93AA  22 9A A4 BF  JSL $BF:A49A
//   $BF:93AE  A6 82        LDX $82
//   $BF:93B0  9E F1 0E     STZ $0EF1,X
//   $BF:93B3  9E 89 0E     STZ $0E89,X
//   $BF:93B6  9E 25 0F     STZ $0F25,X
//   $BF:93B9  AD 79 05     LDA $0579
//   $BF:93BC  29 FE FF     AND #$FFFE
//   $BF:93BF  8D 79 05     STA $0579
//   $BF:93C2  A9 01 00     LDA #$0001
//   $BF:93C5  9D 29 10     STA $1029,X
//   $BF:93C8  A9 05 00     LDA #$0005
//   $BF:93CB  5C A4 80 BE  JML $BE:80A4
//   $BF:93CF  A6 82        LDX $82
//   $BF:93D1  9E F1 0E     STZ $0EF1,X
//   $BF:93D4  A5 32        LDA $32
//   $BF:93D6  C9 03 00     CMP #$0003
//   $BF:93D9  F0 07        BEQ $93E2
//   $BF:93DB  A9 01 00     LDA #$0001
//   $BF:93DE  5C A4 80 BE  JML $BE:80A4
//   $BF:93E2  A9 60 00     LDA #$0060
//   $BF:93E5  5C A4 80 BE  JML $BE:80A4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF936E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF936E_M0X0", 0xBF936E);

    KIT_BLOCK(0xBF936E, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0xB9, 0x29, 0x99, 0xBD, 0x9D, 0xBD, 0x9D, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF936E, 0x84))); // $BF:936E  LDY $84
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF936E, 0x82))); // $BF:9370  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF936E, 0x1699))); // $BF:9372  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFFFD);                                    // $BF:9375  AND #$FFFD
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:9378  STA $1699,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF936E, 0x1491))); // $BF:937B  LDA $1491,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:937E  STA $0B19,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF936E, 0x14C5)));  // $BF:9381  LDA $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:9384  STA $0BC1,X
    KIT_JSR(lbl::CODE_BFA02C, 0xBF9387);                                 // $BF:9387  JSR $A02C

    KIT_BLOCK(0xBF938A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCB872, 0xBF938A);                                 // $BF:938A  JSL $BC:B872

    KIT_BLOCK(0xBF938E, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x2D, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x1929), 0);                              // $BF:938E  STZ $1929
    kit_lda16<kNoFlags>(cpu, 0x0800);                                    // $BF:9391  LDA #$0800
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));         // $BF:9394  AND $0579
    if (kit_branch(cpu, 0xBF938E, cpu->flag_z)) goto block_93CF;         // $BF:9397  BEQ $93CF

    KIT_BLOCK(0xBF9399, kit_cycles(kW16, kW16, {0x4D, 0x8D, 0xAD, 0xF0}));
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:9399  EOR $0579
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:939C  STA $0579
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));                 // $BF:939F  LDA $056F
    if (kit_branch(cpu, 0xBF9399, cpu->flag_z)) goto block_93AA;         // $BF:93A2  BEQ $93AA

    KIT_BLOCK(0xBF93A4, kit_cycles(kW16, kW16, {0x49, 0x8D}));
    kit_eor16(cpu, 0x0003);                                              // $BF:93A4  EOR #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x056F), cpu->a);                         // $BF:93A7  STA $056F

block_93AA:
    KIT_BLOCK(0xBF93AA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFA49A, 0xBF93AA);                                 // $BF:93AA  JSL $BF:A49A

    KIT_BLOCK(0xBF93AE, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0x9E, 0xAD, 0x29, 0x8D, 0xA9, 0x9D, 0xA9, 0x5C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF93AE, 0x82))); // $BF:93AE  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:93B0  STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:93B3  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:93B6  STZ $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:93B9  LDA $0579
    kit_and16<kNoFlags>(cpu, 0xFFFE);                                    // $BF:93BC  AND #$FFFE
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:93BF  STA $0579
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:93C2  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:93C5  STA $1029,X
    kit_lda16(cpu, 0x0005);                                              // $BF:93C8  LDA #$0005
    KIT_JML(lbl::Player_SetAnimation, 0xBF93CB);                         // $BF:93CB  JML $BE:80A4

block_93CF:
    KIT_BLOCK(0xBF93CF, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA5, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF93CF, 0x82))); // $BF:93CF  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:93D1  STZ $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF93CF, 0x32))); // $BF:93D4  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0003);                             // $BF:93D6  CMP #$0003
    if (kit_branch(cpu, 0xBF93CF, cpu->flag_z)) goto block_93E2;         // $BF:93D9  BEQ $93E2

    KIT_BLOCK(0xBF93DB, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0001);                                              // $BF:93DB  LDA #$0001
    KIT_JML(lbl::Player_SetAnimation, 0xBF93DE);                         // $BF:93DE  JML $BE:80A4

block_93E2:
    KIT_BLOCK(0xBF93E2, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0060);                                              // $BF:93E2  LDA #$0060
    KIT_JML(lbl::Player_SetAnimation, 0xBF93E5);                         // $BF:93E5  JML $BE:80A4
}
