// Hero state: the hero runs on without input. Every frame sets bit 1 of
// GameStateFlags; outside the view window (CODE_BDF7D0, carry set) the hero
// is hidden in state $0C (CODE_BF8DD8) and does not move. Inside: collision
// class 0; after a wall stop (bit 1 of $12A5) a jump at $0800 with the
// running speed $0400 and target $0400; the default gravity, the physics
// step's second entry, and the stall counter from the x before it. At 8
// frames in a row of less than 4 pixels sideways, the speeds are cleared,
// state $54 and animation $68. Ends with an RTL to the sprite pass.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:8DBF)
// fixes the length, which these forms fill exactly (the counter test is a
// SEC and SBC #8, a CMP would leave a byte over).
//
// free bytes: $BF:8D72 $BF:8D91 $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $BF:8D5F  A9 02 00     LDA #$0002
//   $BF:8D62  0D 79 05     ORA $0579
//   $BF:8D65  8D 79 05     STA $0579
//   $BF:8D68  22 D0 F7 BD  JSL $BD:F7D0
//   $BF:8D6C  90 04        BCC $8D72
//   $BF:8D6E  20 D8 8D     JSR $8DD8
//   $BF:8D71  6B           RTL
//   $BF:8D72  A6 82        LDX $82
//   $BF:8D74  9E A1 11     STZ $11A1,X
//   $BF:8D77  BD A5 12     LDA $12A5,X
//   $BF:8D7A  29 02 00     AND #$0002
//   $BF:8D7D  F0 0F        BEQ $8D8E
//   $BF:8D7F  A9 00 08     LDA #$0800
//   $BF:8D82  9D F1 0E     STA $0EF1,X
//   $BF:8D85  A9 00 04     LDA #$0400
//   $BF:8D88  9D 89 0E     STA $0E89,X
//   $BF:8D8B  9D 25 0F     STA $0F25,X
//   $BF:8D8E  20 4E AF     JSR $AF4E
//   $BF:8D91  A6 82        LDX $82
//   $BF:8D93  BD 19 0B     LDA $0B19,X
//   $BF:8D96  48           PHA
//   $BF:8D97  22 87 85 BF  JSL $BF:8587
//   $BF:8D9B  68           PLA
//   $BF:8D9C  20 BF 8D     JSR $8DBF
//   $BF:8D9F  BD 75 13     LDA $1375,X
//   $BF:8DA2  38           SEC
//   $BF:8DA3  E9 08 00     SBC #$0008
//   $BF:8DA6  30 16        BMI $8DBE
//   $BF:8DA8  9E F1 0E     STZ $0EF1,X
//   $BF:8DAB  9E 89 0E     STZ $0E89,X
//   $BF:8DAE  9E 25 0F     STZ $0F25,X
//   $BF:8DB1  A9 54 00     LDA #$0054
//   $BF:8DB4  9D 29 10     STA $1029,X
//   $BF:8DB7  A9 68 00     LDA #$0068
//   $BF:8DBA  22 A4 80 BE  JSL $BE:80A4
//   $BF:8DBE  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8D5F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8D5F_M0X0", 0xBF8D5F);

    KIT_BLOCK(0xBF8D5F, kit_cycles(kW16, kW16, {0xA9, 0x0D, 0x8D, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BF:8D5F  LDA #$0002
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));                 // $BF:8D62  ORA $0579
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:8D65  STA $0579
    KIT_JSL(lbl::CODE_BDF7D0, 0xBF8D68);                                 // $BF:8D68  JSL $BD:F7D0

    KIT_BLOCK(0xBF8D6C, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBF8D6C, !cpu->flag_c)) goto block_8D72;        // $BF:8D6C  BCC $8D72

    KIT_BLOCK(0xBF8D6E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8DD8, 0xBF8D6E);                                 // $BF:8D6E  JSR $8DD8

    KIT_BLOCK(0xBF8D71, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8D71);                                                   // $BF:8D71  RTL

block_8D72:
    KIT_BLOCK(0xBF8D72, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xBD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8D72, 0x82))); // $BF:8D72  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:8D74  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8D72, 0x12A5))); // $BF:8D77  LDA $12A5,X
    kit_and16(cpu, 0x0002);                                              // $BF:8D7A  AND #$0002
    if (kit_branch(cpu, 0xBF8D72, cpu->flag_z)) goto block_8D8E;         // $BF:8D7D  BEQ $8D8E

    KIT_BLOCK(0xBF8D7F, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0x9D}));
    kit_lda16<kNoFlags>(cpu, 0x0800);                                    // $BF:8D7F  LDA #$0800
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:8D82  STA $0EF1,X
    kit_lda16(cpu, 0x0400);                                              // $BF:8D85  LDA #$0400
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:8D88  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:8D8B  STA $0F25,X

block_8D8E:
    KIT_BLOCK(0xBF8D8E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF4E, 0xBF8D8E);                                 // $BF:8D8E  JSR $AF4E

    KIT_BLOCK(0xBF8D91, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8D91, 0x82))); // $BF:8D91  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8D91, 0x0B19)));  // $BF:8D93  LDA $0B19,X
    kit_pha16(cpu);                                                      // $BF:8D96  PHA
    KIT_JSL(lbl::CODE_BF8587, 0xBF8D97);                                 // $BF:8D97  JSL $BF:8587

    KIT_BLOCK(0xBF8D9B, kit_cycles(kW16, kW16, {0x68, 0x20}));
    kit_pla16(cpu);                                                      // $BF:8D9B  PLA
    KIT_JSR(lbl::CODE_BF8DBF, 0xBF8D9C);                                 // $BF:8D9C  JSR $8DBF

    KIT_BLOCK(0xBF8D9F, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8D9F, 0x1375))); // $BF:8D9F  LDA $1375,X
    kit_sec(cpu);                                                        // $BF:8DA2  SEC
    kit_sbc16(cpu, 0x0008);                                              // $BF:8DA3  SBC #$0008
    if (kit_branch(cpu, 0xBF8D9F, cpu->flag_n)) goto block_8DBE;         // $BF:8DA6  BMI $8DBE

    KIT_BLOCK(0xBF8DA8, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x9E, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:8DA8  STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:8DAB  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:8DAE  STZ $0F25,X
    kit_lda16<kNoFlags>(cpu, 0x0054);                                    // $BF:8DB1  LDA #$0054
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:8DB4  STA $1029,X
    kit_lda16(cpu, 0x0068);                                              // $BF:8DB7  LDA #$0068
    KIT_JSL(lbl::Player_SetAnimation, 0xBF8DBA);                         // $BF:8DBA  JSL $BE:80A4

block_8DBE:
    KIT_BLOCK(0xBF8DBE, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF8DBE);                                                   // $BF:8DBE  RTL
}
