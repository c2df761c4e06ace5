// Shared tail of the side entries, with the start offset and X speed in the
// slot-0 scratch words $0B19 and $0E89:
//   1. the active hero's set-up for entry kind 3 (CODE_8085B7), DP $82 XOR 6,
//      the partner's set-up for kind 3 (CODE_80855D), the entrance's extra
//      sprite (CODE_8088F8);
//   2. Y = the active hero's slot (Player_GetIndexOffset), X = Y XOR 6;
//   3. $1375 + Y = the active hero's placed X; both heroes get the scratch
//      X speed and Y speed 0;
//   4. the active hero's X -= the scratch offset (16-bit, no clamp); the
//      partner's X = that + 28 when the hero's new X speed is negative, else
//      - 28;
//   5. display priority 2 (bits 12-13 of $0C69) for the hero, the partner
//      and, when the hero's mount word is not 0, the mount in that slot;
//   6. SpritePassFlags = 1 (the camera held still).
// The partner slot gets its words even when the partner takes no part.
//
// Bytes reconstructed from the routine's steps; they end with the RTS, two
// bytes before CODE_808810.
// free bytes: $80:87B4-$87BC LDA #$0000 and STA for the two Y speeds, STZ having no abs,Y form (shortest)
// free bytes: $80:87CA-$87D3 BPL over LDA #$001C, BRA over LDA #$FFE4 for the partner's offset (shortest)
// gap: $80:880E-$880F after the RTS at $80:880D, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $80:8787  A9 03 00     LDA #$0003
//   $80:878A  20 B7 85     JSR $85B7
//   $80:878D  A5 82        LDA $82
//   $80:878F  49 06 00     EOR #$0006
//   $80:8792  85 82        STA $82
//   $80:8794  A9 03 00     LDA #$0003
//   $80:8797  20 5D 85     JSR $855D
//   $80:879A  20 F8 88     JSR $88F8
//   $80:879D  20 A0 9B     JSR $9BA0
//   $80:87A0  98           TYA
//   $80:87A1  49 06 00     EOR #$0006
//   $80:87A4  AA           TAX
//   $80:87A5  B9 19 0B     LDA $0B19,Y
//   $80:87A8  99 75 13     STA $1375,Y
//   $80:87AB  AD 89 0E     LDA $0E89
//   $80:87AE  99 89 0E     STA $0E89,Y
//   $80:87B1  9D 89 0E     STA $0E89,X
//   $80:87B4  A9 00 00     LDA #$0000
//   $80:87B7  99 F1 0E     STA $0EF1,Y
//   $80:87BA  9D F1 0E     STA $0EF1,X
//   $80:87BD  B9 19 0B     LDA $0B19,Y
//   $80:87C0  38           SEC
//   $80:87C1  ED 19 0B     SBC $0B19
//   $80:87C4  99 19 0B     STA $0B19,Y
//   $80:87C7  B9 89 0E     LDA $0E89,Y
//   $80:87CA  10 05        BPL $87D1
//   $80:87CC  A9 1C 00     LDA #$001C
//   $80:87CF  80 03        BRA $87D4
//   $80:87D1  A9 E4 FF     LDA #$FFE4
//   $80:87D4  18           CLC
//   $80:87D5  79 19 0B     ADC $0B19,Y
//   $80:87D8  9D 19 0B     STA $0B19,X
//   $80:87DB  B9 69 0C     LDA $0C69,Y
//   $80:87DE  29 FF CF     AND #$CFFF
//   $80:87E1  09 00 20     ORA #$2000
//   $80:87E4  99 69 0C     STA $0C69,Y
//   $80:87E7  BD 69 0C     LDA $0C69,X
//   $80:87EA  29 FF CF     AND #$CFFF
//   $80:87ED  09 00 20     ORA #$2000
//   $80:87F0  9D 69 0C     STA $0C69,X
//   $80:87F3  88           DEY
//   $80:87F4  88           DEY
//   $80:87F5  B9 12 05     LDA $0512,Y
//   $80:87F8  F0 0D        BEQ $8807
//   $80:87FA  A8           TAY
//   $80:87FB  B9 69 0C     LDA $0C69,Y
//   $80:87FE  29 FF CF     AND #$CFFF
//   $80:8801  09 00 20     ORA #$2000
//   $80:8804  99 69 0C     STA $0C69,Y
//   $80:8807  A9 01 00     LDA #$0001
//   $80:880A  8D 29 19     STA $1929
//   $80:880D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808787_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808787_M0X0", 0x808787);

    KIT_BLOCK(0x808787, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0003);                                              // $80:8787  LDA #$0003
    KIT_JSR(lbl::CODE_8085B7, 0x80878A);                                 // $80:878A  JSR $85B7

    KIT_BLOCK(0x80878D, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80878D, 0x82))); // $80:878D  LDA $82
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $80:878F  EOR #$0006
    kit_wr16(cpu, kit_dp_c(cpu, 0x80878D, 0x82), cpu->a);                // $80:8792  STA $82
    kit_lda16(cpu, 0x0003);                                              // $80:8794  LDA #$0003
    KIT_JSR(lbl::CODE_80855D, 0x808797);                                 // $80:8797  JSR $855D

    KIT_BLOCK(0x80879A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8088F8, 0x80879A);                                 // $80:879A  JSR $88F8

    KIT_BLOCK(0x80879D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_GetIndexOffset, 0x80879D);                       // $80:879D  JSR $9BA0

    KIT_BLOCK(0x8087A0, kit_cycles(kW16, kW16, {0x98, 0x49, 0xAA, 0xB9, 0x99, 0xAD, 0x99, 0x9D, 0xA9, 0x99, 0x9D, 0xB9, 0x38, 0xED, 0x99, 0xB9, 0x10}));
    kit_tya16<kNoFlags>(cpu);                                            // $80:87A0  TYA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $80:87A1  EOR #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:87A4  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8087A0, 0x0B19))); // $80:87A5  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $80:87A8  STA $1375,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0E89)));       // $80:87AB  LDA $0E89
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $80:87AE  STA $0E89,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $80:87B1  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:87B4  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $80:87B7  STA $0EF1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $80:87BA  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8087A0, 0x0B19))); // $80:87BD  LDA $0B19,Y
    kit_sec(cpu);                                                        // $80:87C0  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0B19))); // $80:87C1  SBC $0B19
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $80:87C4  STA $0B19,Y
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8087A0, 0x0E89))); // $80:87C7  LDA $0E89,Y
    if (kit_branch(cpu, 0x8087A0, !cpu->flag_n)) goto block_87D1;        // $80:87CA  BPL $87D1

    KIT_BLOCK(0x8087CC, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x001C);                                              // $80:87CC  LDA #$001C
    goto block_87D4;                                                     // $80:87CF  BRA $87D4

block_87D1:
    KIT_BLOCK(0x8087D1, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xFFE4);                                    // $80:87D1  LDA #$FFE4

block_87D4:
    KIT_BLOCK(0x8087D4, kit_cycles(kW16, kW16, {0x18, 0x79, 0x9D, 0xB9, 0x29, 0x09, 0x99, 0xBD, 0x29, 0x09, 0x9D, 0x88, 0x88, 0xB9, 0xF0}));
    kit_clc(cpu);                                                        // $80:87D4  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8087D4, 0x0B19))); // $80:87D5  ADC $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $80:87D8  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8087D4, 0x0C69))); // $80:87DB  LDA $0C69,Y
    kit_and16<kNoFlags>(cpu, 0xCFFF);                                    // $80:87DE  AND #$CFFF
    kit_ora16<kNoFlags>(cpu, 0x2000);                                    // $80:87E1  ORA #$2000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $80:87E4  STA $0C69,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8087D4, 0x0C69))); // $80:87E7  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0xCFFF);                                    // $80:87EA  AND #$CFFF
    kit_ora16<kNoFlags>(cpu, 0x2000);                                    // $80:87ED  ORA #$2000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $80:87F0  STA $0C69,X
    kit_dey16<kNoFlags>(cpu);                                            // $80:87F3  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $80:87F4  DEY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8087D4, 0x0512))); // $80:87F5  LDA $0512,Y
    if (kit_branch(cpu, 0x8087D4, cpu->flag_z)) goto block_8807;         // $80:87F8  BEQ $8807

    KIT_BLOCK(0x8087FA, kit_cycles(kW16, kW16, {0xA8, 0xB9, 0x29, 0x09, 0x99}));
    kit_tay16<kNoFlags>(cpu);                                            // $80:87FA  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8087FA, 0x0C69))); // $80:87FB  LDA $0C69,Y
    kit_and16<kNoFlags>(cpu, 0xCFFF);                                    // $80:87FE  AND #$CFFF
    kit_ora16<kNoFlags>(cpu, 0x2000);                                    // $80:8801  ORA #$2000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $80:8804  STA $0C69,Y

block_8807:
    KIT_BLOCK(0x808807, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0001);                                              // $80:8807  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $80:880A  STA $1929
    KIT_RTS(0x80880D);                                                   // $80:880D  RTS
}
