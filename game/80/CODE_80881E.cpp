// Shared tail of the walk-in entries:
//   1. DP $82 XOR 6 (the partner), its set-up for entry kind 1
//      (CODE_80855D), the entrance's extra sprite (CODE_8088F8);
//   2. Y = the active hero's slot (Player_GetIndexOffset), X = Y XOR 6;
//   3. $1375 + Y = the walk length (CODE_808894);
//   4. the active hero's X -= $40, the partner's X = that - $1C (16-bit, no
//      clamp); both X speeds $0100 and Y speeds 0;
//   5. display priority 2 (bits 12-13 of $0C69) for the hero, the partner
//      and, when the hero's mount word is not 0, the mount in that slot;
//   6. SpritePassFlags = 1 (the camera held still).
// The partner slot gets its words even when the partner takes no part.
//
// Bytes reconstructed from the routine's steps; they end with the RTS, two
// bytes before CODE_808894.
// free bytes: $80:8856-$885E LDA #$0000 and STA for the two Y speeds, STZ having no abs,Y form (shortest)
// gap: $80:8892-$8893 after the RTS at $80:8891, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $80:881E  A5 82        LDA $82
//   $80:8820  49 06 00     EOR #$0006
//   $80:8823  85 82        STA $82
//   $80:8825  A9 01 00     LDA #$0001
//   $80:8828  20 5D 85     JSR $855D
//   $80:882B  20 F8 88     JSR $88F8
//   $80:882E  20 A0 9B     JSR $9BA0
//   $80:8831  98           TYA
//   $80:8832  49 06 00     EOR #$0006
//   $80:8835  AA           TAX
//   $80:8836  20 94 88     JSR $8894
//   $80:8839  99 75 13     STA $1375,Y
//   $80:883C  B9 19 0B     LDA $0B19,Y
//   $80:883F  38           SEC
//   $80:8840  E9 40 00     SBC #$0040
//   $80:8843  99 19 0B     STA $0B19,Y
//   $80:8846  38           SEC
//   $80:8847  E9 1C 00     SBC #$001C
//   $80:884A  9D 19 0B     STA $0B19,X
//   $80:884D  A9 00 01     LDA #$0100
//   $80:8850  99 89 0E     STA $0E89,Y
//   $80:8853  9D 89 0E     STA $0E89,X
//   $80:8856  A9 00 00     LDA #$0000
//   $80:8859  99 F1 0E     STA $0EF1,Y
//   $80:885C  9D F1 0E     STA $0EF1,X
//   $80:885F  B9 69 0C     LDA $0C69,Y
//   $80:8862  29 FF CF     AND #$CFFF
//   $80:8865  09 00 20     ORA #$2000
//   $80:8868  99 69 0C     STA $0C69,Y
//   $80:886B  BD 69 0C     LDA $0C69,X
//   $80:886E  29 FF CF     AND #$CFFF
//   $80:8871  09 00 20     ORA #$2000
//   $80:8874  9D 69 0C     STA $0C69,X
//   $80:8877  88           DEY
//   $80:8878  88           DEY
//   $80:8879  B9 12 05     LDA $0512,Y
//   $80:887C  F0 0D        BEQ $888B
//   $80:887E  A8           TAY
//   $80:887F  B9 69 0C     LDA $0C69,Y
//   $80:8882  29 FF CF     AND #$CFFF
//   $80:8885  09 00 20     ORA #$2000
//   $80:8888  99 69 0C     STA $0C69,Y
//   $80:888B  A9 01 00     LDA #$0001
//   $80:888E  8D 29 19     STA $1929
//   $80:8891  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80881E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80881E_M0X0", 0x80881E);

    KIT_BLOCK(0x80881E, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80881E, 0x82))); // $80:881E  LDA $82
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $80:8820  EOR #$0006
    kit_wr16(cpu, kit_dp_c(cpu, 0x80881E, 0x82), cpu->a);                // $80:8823  STA $82
    kit_lda16(cpu, 0x0001);                                              // $80:8825  LDA #$0001
    KIT_JSR(lbl::CODE_80855D, 0x808828);                                 // $80:8828  JSR $855D

    KIT_BLOCK(0x80882B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8088F8, 0x80882B);                                 // $80:882B  JSR $88F8

    KIT_BLOCK(0x80882E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_GetIndexOffset, 0x80882E);                       // $80:882E  JSR $9BA0

    KIT_BLOCK(0x808831, kit_cycles(kW16, kW16, {0x98, 0x49, 0xAA, 0x20}));
    kit_tya16<kNoFlags>(cpu);                                            // $80:8831  TYA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $80:8832  EOR #$0006
    kit_tax16(cpu);                                                      // $80:8835  TAX
    KIT_JSR(lbl::CODE_808894, 0x808836);                                 // $80:8836  JSR $8894

    KIT_BLOCK(0x808839, kit_cycles(kW16, kW16, {0x99, 0xB9, 0x38, 0xE9, 0x99, 0x38, 0xE9, 0x9D, 0xA9, 0x99, 0x9D, 0xA9, 0x99, 0x9D, 0xB9, 0x29, 0x09, 0x99, 0xBD, 0x29, 0x09, 0x9D, 0x88, 0x88, 0xB9, 0xF0}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $80:8839  STA $1375,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x808839, 0x0B19))); // $80:883C  LDA $0B19,Y
    kit_sec(cpu);                                                        // $80:883F  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0040);                                    // $80:8840  SBC #$0040
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $80:8843  STA $0B19,Y
    kit_sec(cpu);                                                        // $80:8846  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x001C);                             // $80:8847  SBC #$001C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $80:884A  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $80:884D  LDA #$0100
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $80:8850  STA $0E89,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $80:8853  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:8856  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $80:8859  STA $0EF1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $80:885C  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x808839, 0x0C69))); // $80:885F  LDA $0C69,Y
    kit_and16<kNoFlags>(cpu, 0xCFFF);                                    // $80:8862  AND #$CFFF
    kit_ora16<kNoFlags>(cpu, 0x2000);                                    // $80:8865  ORA #$2000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $80:8868  STA $0C69,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x808839, 0x0C69))); // $80:886B  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0xCFFF);                                    // $80:886E  AND #$CFFF
    kit_ora16<kNoFlags>(cpu, 0x2000);                                    // $80:8871  ORA #$2000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $80:8874  STA $0C69,X
    kit_dey16<kNoFlags>(cpu);                                            // $80:8877  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $80:8878  DEY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x808839, 0x0512))); // $80:8879  LDA $0512,Y
    if (kit_branch(cpu, 0x808839, cpu->flag_z)) goto block_888B;         // $80:887C  BEQ $888B

    KIT_BLOCK(0x80887E, kit_cycles(kW16, kW16, {0xA8, 0xB9, 0x29, 0x09, 0x99}));
    kit_tay16<kNoFlags>(cpu);                                            // $80:887E  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80887E, 0x0C69))); // $80:887F  LDA $0C69,Y
    kit_and16<kNoFlags>(cpu, 0xCFFF);                                    // $80:8882  AND #$CFFF
    kit_ora16<kNoFlags>(cpu, 0x2000);                                    // $80:8885  ORA #$2000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $80:8888  STA $0C69,Y

block_888B:
    KIT_BLOCK(0x80888B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0001);                                              // $80:888B  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $80:888E  STA $1929
    KIT_RTS(0x808891);                                                   // $80:8891  RTS
}
