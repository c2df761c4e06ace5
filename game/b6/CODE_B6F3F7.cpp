// Hero launch set-up: the active hero (slot H from Player_GetIndexOffset_Far, HeroIndex = H - 2)
// takes hero state $48, cleared terrain-contact flags $12A5, the source's launch parameters (low
// byte of its $0FC1 in $13E9, high byte in $1375), its speeds ($0E89 also as the target speed
// $0F25, $0EF1) and $145D = 4; the source is the sprite in CurrentSpriteSlot. A hero that rides
// nothing gets animation $17 at rate $0200 (CODE_B6F46B); for a mounted hero only the mount's rate
// becomes $0100. With bit 0 of GameStateFlags the partner (H XOR 6) takes state 2, cleared contact
// flags and animation $17 at rate $0200.
//
// Bytes reconstructed from the routine's steps; they end at the RTS before the next label
// ($B6:F46B).
// extent: $B6:F3F7-$F46A, up to the next label CODE_B6F46B
// free bytes: $B6:F3FC DEY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:F3FD DEY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:F3FE-$F3FF STY $84 direct page (shortest)
// free bytes: $B6:F409-$F40A LDY $82 direct page (shortest)
// free bytes: $B6:F40E-$F410 AND #$00FF for the step's bit test (mnemonic)
// free bytes: $B6:F418-$F41A AND #$00FF for the step's bit test (mnemonic)
// free bytes: $B6:F433-$F434 LDY $84 direct page (shortest)
// free bytes: $B6:F440-$F441 BRA $F449 over JMP (shortest)
// free bytes: $B6:F44C-$F44E AND #$0001 for the step's bit test (mnemonic)
// free bytes: $B6:F44F-$F451 BNE over a return of its own for the stated return when bit 0 is
// clear, not a BEQ to the final RTS: the extent up to the next label needs the byte (stated)
//
// precision: reconstructed
//
//   $B6:F3F7  22 9C 9B 80  JSL $80:9B9C
//   $B6:F3FB  BB           TYX
//   $B6:F3FC  88           DEY
//   $B6:F3FD  88           DEY
//   $B6:F3FE  84 84        STY $84
//   $B6:F400  A9 48 00     LDA #$0048
//   $B6:F403  9D 29 10     STA $1029,X
//   $B6:F406  9E A5 12     STZ $12A5,X
//   $B6:F409  A4 82        LDY $82
//   $B6:F40B  B9 C1 0F     LDA $0FC1,Y
//   $B6:F40E  29 FF 00     AND #$00FF
//   $B6:F411  9D E9 13     STA $13E9,X
//   $B6:F414  B9 C1 0F     LDA $0FC1,Y
//   $B6:F417  EB           XBA
//   $B6:F418  29 FF 00     AND #$00FF
//   $B6:F41B  9D 75 13     STA $1375,X
//   $B6:F41E  B9 89 0E     LDA $0E89,Y
//   $B6:F421  9D 89 0E     STA $0E89,X
//   $B6:F424  9D 25 0F     STA $0F25,X
//   $B6:F427  B9 F1 0E     LDA $0EF1,Y
//   $B6:F42A  9D F1 0E     STA $0EF1,X
//   $B6:F42D  A9 04 00     LDA #$0004
//   $B6:F430  9D 5D 14     STA $145D,X
//   $B6:F433  A4 84        LDY $84
//   $B6:F435  B9 12 05     LDA $0512,Y
//   $B6:F438  D0 08        BNE $F442
//   $B6:F43A  A9 17 00     LDA #$0017
//   $B6:F43D  20 6B F4     JSR $F46B
//   $B6:F440  80 07        BRA $F449
//   $B6:F442  A8           TAY
//   $B6:F443  A9 00 01     LDA #$0100
//   $B6:F446  99 39 11     STA $1139,Y
//   $B6:F449  AD 79 05     LDA $0579
//   $B6:F44C  29 01 00     AND #$0001
//   $B6:F44F  D0 01        BNE $F452
//   $B6:F451  60           RTS
//   $B6:F452  22 9C 9B 80  JSL $80:9B9C
//   $B6:F456  98           TYA
//   $B6:F457  49 06 00     EOR #$0006
//   $B6:F45A  AA           TAX
//   $B6:F45B  A9 02 00     LDA #$0002
//   $B6:F45E  9D 29 10     STA $1029,X
//   $B6:F461  9E A5 12     STZ $12A5,X
//   $B6:F464  A9 17 00     LDA #$0017
//   $B6:F467  20 6B F4     JSR $F46B
//   $B6:F46A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F3F7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F3F7_M0X0", 0xB6F3F7);

    KIT_BLOCK(0xB6F3F7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6F3F7);                   // $B6:F3F7  JSL $80:9B9C

    KIT_BLOCK(0xB6F3FB, kit_cycles(kW16, kW16, {0xBB, 0x88, 0x88, 0x84, 0xA9, 0x9D, 0x9E, 0xA4, 0xB9, 0x29, 0x9D, 0xB9, 0xEB, 0x29, 0x9D, 0xB9, 0x9D, 0x9D, 0xB9, 0x9D, 0xA9, 0x9D, 0xA4, 0xB9, 0xD0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:F3FB  TYX
    kit_dey16<kNoFlags>(cpu);                                            // $B6:F3FC  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B6:F3FD  DEY
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F3FB, 0x84), cpu->y);                // $B6:F3FE  STY $84
    kit_lda16<kNoFlags>(cpu, 0x0048);                                    // $B6:F400  LDA #$0048
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:F403  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), 0);                            // $B6:F406  STZ $12A5,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F3FB, 0x82))); // $B6:F409  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F3FB, 0x0FC1))); // $B6:F40B  LDA $0FC1,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:F40E  AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:F411  STA $13E9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F3FB, 0x0FC1))); // $B6:F414  LDA $0FC1,Y
    kit_xba<kNoFlags>(cpu);                                              // $B6:F417  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:F418  AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:F41B  STA $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F3FB, 0x0E89))); // $B6:F41E  LDA $0E89,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:F421  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:F424  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F3FB, 0x0EF1))); // $B6:F427  LDA $0EF1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:F42A  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $B6:F42D  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:F430  STA $145D,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F3FB, 0x84))); // $B6:F433  LDY $84
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F3FB, 0x0512))); // $B6:F435  LDA $0512,Y
    if (kit_branch(cpu, 0xB6F3FB, !cpu->flag_z)) goto block_F442;        // $B6:F438  BNE $F442

    KIT_BLOCK(0xB6F43A, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0017);                                              // $B6:F43A  LDA #$0017
    KIT_JSR(lbl::CODE_B6F46B, 0xB6F43D);                                 // $B6:F43D  JSR $F46B

    KIT_BLOCK(0xB6F440, kit_cycles(kW16, kW16, {0x80}));
    goto block_F449;                                                     // $B6:F440  BRA $F449

block_F442:
    KIT_BLOCK(0xB6F442, kit_cycles(kW16, kW16, {0xA8, 0xA9, 0x99}));
    kit_tay16<kNoFlags>(cpu);                                            // $B6:F442  TAY
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $B6:F443  LDA #$0100
    kit_wr16(cpu, kit_abs_y(cpu, 0x1139), cpu->a);                       // $B6:F446  STA $1139,Y

block_F449:
    KIT_BLOCK(0xB6F449, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:F449  LDA $0579
    kit_and16(cpu, 0x0001);                                              // $B6:F44C  AND #$0001
    if (kit_branch(cpu, 0xB6F449, !cpu->flag_z)) goto block_F452;        // $B6:F44F  BNE $F452

    KIT_BLOCK(0xB6F451, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6F451);                                                   // $B6:F451  RTS

block_F452:
    KIT_BLOCK(0xB6F452, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6F452);                   // $B6:F452  JSL $80:9B9C

    KIT_BLOCK(0xB6F456, kit_cycles(kW16, kW16, {0x98, 0x49, 0xAA, 0xA9, 0x9D, 0x9E, 0xA9, 0x20}));
    kit_tya16<kNoFlags>(cpu);                                            // $B6:F456  TYA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $B6:F457  EOR #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $B6:F45A  TAX
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:F45B  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:F45E  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), 0);                            // $B6:F461  STZ $12A5,X
    kit_lda16(cpu, 0x0017);                                              // $B6:F464  LDA #$0017
    KIT_JSR(lbl::CODE_B6F46B, 0xB6F467);                                 // $B6:F467  JSR $F46B

    KIT_BLOCK(0xB6F46A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6F46A);                                                   // $B6:F46A  RTS
}
