// Take-in of the checkpoint barrel at its own entrance: the active hero goes
// to the barrel's x and y + 8 with both speeds, frame, pose and animation
// timing 0, its state word is saved in the barrel's $145D and set to $0C, and
// its attached sprite is hidden (CODE_B6F810, Y saved around it). While bit 0
// of GameStateFlags is set the other hero (slot XOR 6) is taken in as well:
// state saved in $1491 and set to $0C, frame, pose and timing 0. RTS.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
//
// extent: $B6:F7B0-$F80F, the routine's stated addresses
// free bytes: $B6:F7B4 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:F7B0 JSL Player_GetIndexOffset_Far
// stated at: $B6:F7B4 block
// stated at: $B6:F7E5 JSR CODE_B6F810
// stated at: $B6:F7E8 block
// stated at: $B6:F7F1 block
// stated at: $B6:F7F2 block
//
// precision: reconstructed
//
//   $B6:F7B0  22 9C 9B 80  JSL $80:9B9C
//   $B6:F7B4  A6 82        LDX $82
//   $B6:F7B6  BD 19 0B     LDA $0B19,X
//   $B6:F7B9  99 19 0B     STA $0B19,Y
//   $B6:F7BC  BD C1 0B     LDA $0BC1,X
//   $B6:F7BF  18           CLC
//   $B6:F7C0  69 08 00     ADC #$0008
//   $B6:F7C3  99 C1 0B     STA $0BC1,Y
//   $B6:F7C6  A9 00 00     LDA #$0000
//   $B6:F7C9  99 89 0E     STA $0E89,Y
//   $B6:F7CC  99 F1 0E     STA $0EF1,Y
//   $B6:F7CF  99 11 0D     STA $0D11,Y
//   $B6:F7D2  99 E5 0A     STA $0AE5,Y
//   $B6:F7D5  99 05 11     STA $1105,Y
//   $B6:F7D8  B9 29 10     LDA $1029,Y
//   $B6:F7DB  9D 5D 14     STA $145D,X
//   $B6:F7DE  A9 0C 00     LDA #$000C
//   $B6:F7E1  99 29 10     STA $1029,Y
//   $B6:F7E4  5A           PHY
//   $B6:F7E5  20 10 F8     JSR $F810
//   $B6:F7E8  7A           PLY
//   $B6:F7E9  AD 79 05     LDA $0579
//   $B6:F7EC  29 01 00     AND #$0001
//   $B6:F7EF  D0 01        BNE $F7F2
//   $B6:F7F1  60           RTS
//   $B6:F7F2  98           TYA
//   $B6:F7F3  49 06 00     EOR #$0006
//   $B6:F7F6  A8           TAY
//   $B6:F7F7  B9 29 10     LDA $1029,Y
//   $B6:F7FA  9D 91 14     STA $1491,X
//   $B6:F7FD  A9 0C 00     LDA #$000C
//   $B6:F800  99 29 10     STA $1029,Y
//   $B6:F803  A9 00 00     LDA #$0000
//   $B6:F806  99 11 0D     STA $0D11,Y
//   $B6:F809  99 E5 0A     STA $0AE5,Y
//   $B6:F80C  99 05 11     STA $1105,Y
//   $B6:F80F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F7B0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F7B0_M0X0", 0xB6F7B0);

    KIT_BLOCK(0xB6F7B0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6F7B0);                   // $B6:F7B0  JSL $80:9B9C

    KIT_BLOCK(0xB6F7B4, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x99, 0xBD, 0x18, 0x69, 0x99, 0xA9, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x9D, 0xA9, 0x99, 0x5A, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F7B4, 0x82))); // $B6:F7B4  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F7B4, 0x0B19))); // $B6:F7B6  LDA $0B19,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:F7B9  STA $0B19,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F7B4, 0x0BC1))); // $B6:F7BC  LDA $0BC1,X
    kit_clc(cpu);                                                        // $B6:F7BF  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $B6:F7C0  ADC #$0008
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:F7C3  STA $0BC1,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:F7C6  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $B6:F7C9  STA $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $B6:F7CC  STA $0EF1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $B6:F7CF  STA $0D11,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0AE5), cpu->a);                       // $B6:F7D2  STA $0AE5,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1105), cpu->a);                       // $B6:F7D5  STA $1105,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F7B4, 0x1029))); // $B6:F7D8  LDA $1029,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:F7DB  STA $145D,X
    kit_lda16(cpu, 0x000C);                                              // $B6:F7DE  LDA #$000C
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:F7E1  STA $1029,Y
    kit_phy16(cpu);                                                      // $B6:F7E4  PHY
    KIT_JSR(lbl::CODE_B6F810, 0xB6F7E5);                                 // $B6:F7E5  JSR $F810

    KIT_BLOCK(0xB6F7E8, kit_cycles(kW16, kW16, {0x7A, 0xAD, 0x29, 0xD0}));
    kit_ply16<kNoFlags>(cpu);                                            // $B6:F7E8  PLY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:F7E9  LDA $0579
    kit_and16(cpu, 0x0001);                                              // $B6:F7EC  AND #$0001
    if (kit_branch(cpu, 0xB6F7E8, !cpu->flag_z)) goto block_F7F2;        // $B6:F7EF  BNE $F7F2

    KIT_BLOCK(0xB6F7F1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6F7F1);                                                   // $B6:F7F1  RTS

block_F7F2:
    KIT_BLOCK(0xB6F7F2, kit_cycles(kW16, kW16, {0x98, 0x49, 0xA8, 0xB9, 0x9D, 0xA9, 0x99, 0xA9, 0x99, 0x99, 0x99, 0x60}));
    kit_tya16<kNoFlags>(cpu);                                            // $B6:F7F2  TYA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $B6:F7F3  EOR #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $B6:F7F6  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F7F2, 0x1029))); // $B6:F7F7  LDA $1029,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:F7FA  STA $1491,X
    kit_lda16<kNoFlags>(cpu, 0x000C);                                    // $B6:F7FD  LDA #$000C
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:F800  STA $1029,Y
    kit_lda16(cpu, 0x0000);                                              // $B6:F803  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $B6:F806  STA $0D11,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0AE5), cpu->a);                       // $B6:F809  STA $0AE5,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1105), cpu->a);                       // $B6:F80C  STA $1105,Y
    KIT_RTS(0xB6F80F);                                                   // $B6:F80F  RTS
}
