// End of the automatic walk, with X = the hero's slot: the priority value
// $3000 ($2000 in scene modes $0C and 7) is kept in the attribute word of
// slot 0 and ORed into the ridden animal's attribute word (the hero's state
// becomes $14) or the hero's state becomes 0; SpritePassFlags is cleared;
// the hero gets the value too, height 0 and Y speed $FE0C and is set onto
// the terrain (Sprite_TerrainCollisionB); the partner (dp $82 XOR 6) gets
// the value, and, from state $32 only, state 2 or $36 (CODE_BFA02C), height
// 0, Y speed $FE0C and a refilled follow trail (CODE_BCB864). Returns by
// RTS.
//
// Bytes reconstructed from the routine's steps; its calls and its stated
// addresses fix the lengths. The steps take 117 of the 129 bytes of the
// routine's stated range $BF:9D30-$BF:9DB0; the twelve bytes from $BF:9DA5 are
// not part of its listing.
// extent: $BF:9D30-$9DB0, the routine's stated addresses
// gap: $BF:9DA5-$9DB0 twelve bytes inside the routine's stated range that the steps' forms leave over: the routine's own bytes, not known, nor where they lie among its instructions
// free bytes: $BF:9D38 CMP #$000C then BEQ to the $2000 store, CMP #$0007 then BNE over it (shortest)
// free bytes: $BF:9D60 BRA over the rider-less STZ $1029,X to the shared steps (shortest)
// free bytes: $BF:9D92 BNE to the routine's final RTS for "not $32: return" (shortest)
//
// precision: reconstructed
//
//   $BF:9D30  A9 00 30     LDA #$3000
//   $BF:9D33  8D 69 0C     STA $0C69
//   $BF:9D36  A5 32        LDA $32
//   $BF:9D38  C9 0C 00     CMP #$000C
//   $BF:9D3B  F0 05        BEQ $9D42
//   $BF:9D3D  C9 07 00     CMP #$0007
//   $BF:9D40  D0 06        BNE $9D48
//   $BF:9D42  A9 00 20     LDA #$2000
//   $BF:9D45  8D 69 0C     STA $0C69
//   $BF:9D48  9B           TXY
//   $BF:9D49  88           DEY
//   $BF:9D4A  88           DEY
//   $BF:9D4B  B9 12 05     LDA $0512,Y
//   $BF:9D4E  F0 12        BEQ $9D62
//   $BF:9D50  A8           TAY
//   $BF:9D51  B9 69 0C     LDA $0C69,Y
//   $BF:9D54  0D 69 0C     ORA $0C69
//   $BF:9D57  99 69 0C     STA $0C69,Y
//   $BF:9D5A  A9 14 00     LDA #$0014
//   $BF:9D5D  9D 29 10     STA $1029,X
//   $BF:9D60  80 03        BRA $9D65
//   $BF:9D62  9E 29 10     STZ $1029,X
//   $BF:9D65  9C 29 19     STZ $1929
//   $BF:9D68  BD 69 0C     LDA $0C69,X
//   $BF:9D6B  0D 69 0C     ORA $0C69
//   $BF:9D6E  9D 69 0C     STA $0C69,X
//   $BF:9D71  9E 31 16     STZ $1631,X
//   $BF:9D74  A9 0C FE     LDA #$FE0C
//   $BF:9D77  9D F1 0E     STA $0EF1,X
//   $BF:9D7A  20 7F FB     JSR $FB7F
//   $BF:9D7D  A5 82        LDA $82
//   $BF:9D7F  49 06 00     EOR #$0006
//   $BF:9D82  AA           TAX
//   $BF:9D83  BD 69 0C     LDA $0C69,X
//   $BF:9D86  0D 69 0C     ORA $0C69
//   $BF:9D89  9D 69 0C     STA $0C69,X
//   $BF:9D8C  BD 29 10     LDA $1029,X
//   $BF:9D8F  C9 32 00     CMP #$0032
//   $BF:9D92  D0 10        BNE $9DA4
//   $BF:9D94  20 2C A0     JSR $A02C
//   $BF:9D97  9E 31 16     STZ $1631,X
//   $BF:9D9A  A9 0C FE     LDA #$FE0C
//   $BF:9D9D  9D F1 0E     STA $0EF1,X
//   $BF:9DA0  22 64 B8 BC  JSL $BC:B864
//   $BF:9DA4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9D30_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9D30_M0X0", 0xBF9D30);

    KIT_BLOCK(0xBF9D30, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x3000);                                    // $BF:9D30  LDA #$3000
    kit_wr16(cpu, kit_abs(cpu, 0x0C69), cpu->a);                         // $BF:9D33  STA $0C69
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9D30, 0x32))); // $BF:9D36  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000C);                             // $BF:9D38  CMP #$000C
    if (kit_branch(cpu, 0xBF9D30, cpu->flag_z)) goto block_9D42;         // $BF:9D3B  BEQ $9D42

    KIT_BLOCK(0xBF9D3D, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0007);                             // $BF:9D3D  CMP #$0007
    if (kit_branch(cpu, 0xBF9D3D, !cpu->flag_z)) goto block_9D48;        // $BF:9D40  BNE $9D48

block_9D42:
    KIT_BLOCK(0xBF9D42, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x2000);                                    // $BF:9D42  LDA #$2000
    kit_wr16(cpu, kit_abs(cpu, 0x0C69), cpu->a);                         // $BF:9D45  STA $0C69

block_9D48:
    KIT_BLOCK(0xBF9D48, kit_cycles(kW16, kW16, {0x9B, 0x88, 0x88, 0xB9, 0xF0}));
    kit_txy16<kNoFlags>(cpu);                                            // $BF:9D48  TXY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:9D49  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:9D4A  DEY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9D48, 0x0512))); // $BF:9D4B  LDA $0512,Y
    if (kit_branch(cpu, 0xBF9D48, cpu->flag_z)) goto block_9D62;         // $BF:9D4E  BEQ $9D62

    KIT_BLOCK(0xBF9D50, kit_cycles(kW16, kW16, {0xA8, 0xB9, 0x0D, 0x99, 0xA9, 0x9D, 0x80}));
    kit_tay16<kNoFlags>(cpu);                                            // $BF:9D50  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9D50, 0x0C69))); // $BF:9D51  LDA $0C69,Y
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C69)));       // $BF:9D54  ORA $0C69
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $BF:9D57  STA $0C69,Y
    kit_lda16(cpu, 0x0014);                                              // $BF:9D5A  LDA #$0014
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:9D5D  STA $1029,X
    goto block_9D65;                                                     // $BF:9D60  BRA $9D65

block_9D62:
    KIT_BLOCK(0xBF9D62, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BF:9D62  STZ $1029,X

block_9D65:
    KIT_BLOCK(0xBF9D65, kit_cycles(kW16, kW16, {0x9C, 0xBD, 0x0D, 0x9D, 0x9E, 0xA9, 0x9D, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x1929), 0);                              // $BF:9D65  STZ $1929
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9D65, 0x0C69))); // $BF:9D68  LDA $0C69,X
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C69)));       // $BF:9D6B  ORA $0C69
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:9D6E  STA $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), 0);                            // $BF:9D71  STZ $1631,X
    kit_lda16(cpu, 0xFE0C);                                              // $BF:9D74  LDA #$FE0C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:9D77  STA $0EF1,X
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBF9D7A);                    // $BF:9D7A  JSR $FB7F

    KIT_BLOCK(0xBF9D7D, kit_cycles(kW16, kW16, {0xA5, 0x49, 0xAA, 0xBD, 0x0D, 0x9D, 0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9D7D, 0x82))); // $BF:9D7D  LDA $82
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:9D7F  EOR #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $BF:9D82  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9D7D, 0x0C69))); // $BF:9D83  LDA $0C69,X
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C69)));       // $BF:9D86  ORA $0C69
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:9D89  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9D7D, 0x1029))); // $BF:9D8C  LDA $1029,X
    kit_cmp16(cpu, 0x0032);                                              // $BF:9D8F  CMP #$0032
    if (kit_branch(cpu, 0xBF9D7D, !cpu->flag_z)) goto block_9DA4;        // $BF:9D92  BNE $9DA4

    KIT_BLOCK(0xBF9D94, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA02C, 0xBF9D94);                                 // $BF:9D94  JSR $A02C

    KIT_BLOCK(0xBF9D97, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x9D, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), 0);                            // $BF:9D97  STZ $1631,X
    kit_lda16(cpu, 0xFE0C);                                              // $BF:9D9A  LDA #$FE0C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:9D9D  STA $0EF1,X
    KIT_JSL(lbl::CODE_BCB864, 0xBF9DA0);                                 // $BF:9DA0  JSL $BC:B864

block_9DA4:
    KIT_BLOCK(0xBF9DA4, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF9DA4);                                                   // $BF:9DA4  RTS
}
