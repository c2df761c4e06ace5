// The hero switch, reached by tail jumps from the Select dispatch
// (CODE_BFBF86) and the A-button action (CODE_BFB838). Returns at once when
// the hero (X = DP $82) is in state $53, no partner is present (bit 0 of
// GameStateFlags clear), the hero is in state $19, rides a sprite ($0512,Y)
// or holds one ($16F5,Y), or the switch latch (bit 6 of $1917) is set;
// otherwise sets the latch. In scene mode 3 it tail-jumps to the swap
// CODE_BFC102 (at $BF:BFD2). Else, when the hero stands on the ground this
// frame and the last ($12A5,X AND $1101 = $0101) and the heroes' y
// positions differ by at most 7 (the SBC runs with the carry the equal
// compare left, by the decimal flag), it clears DP $7E and DP $80, sets
// SpritePassFlags = 3 and $1E19 = 1, exchanges ActiveHeroSelector (1 and 2;
// any other value ends the routine there), puts both heroes into state $11
// and starts their switch animations (CODE_BFC03A, JSR at $BF:C023 when the
// selector became 2, at $BF:C036 when it became 1).
//
// Bytes reconstructed from the routine's steps; the tail jump at $BF:BFD2,
// the calls at $BF:C023 and $BF:C036 and the extent up to $BF:C039 fix the
// lengths.
// extent: $BF:BF8E-$C039, the routine's stated addresses
// free bytes: $BF:BF96-$BFC4 each return of the first six tests an RTS of its
// own behind a branch over it, and the latch tested by AND #$0040 with $1917
// loaded again for the ORA: the tail jump stated at $BF:BFD2 leaves exactly
// 68 bytes before it (stated)
// free bytes: $BF:BF8E LDX $82 direct page (shortest)
// free bytes: $BF:BFAB LDY $84 direct page (shortest)
// free bytes: $BF:BFDE $BF:BFF5 $BF:C012 the later returns by a branch to the
// RTS at $BF:C026 (shortest)
// free bytes: $BF:BFF0 INC A for "plus 1": CLC, ADC #1 does not fit before the
// call stated at $BF:C023 (stated)
// free bytes: $BF:C007-$C013 the selector compared with 2 first, so that the
// path that stores 2 falls through to its call at $BF:C023 (stated)
//
// stated at: $BF:BFD2 block
// stated at: $BF:C023 JSR CODE_BFC03A
// stated at: $BF:C036 JSR CODE_BFC03A
//
// precision: reconstructed
//
//   $BF:BF8E  A6 82        LDX $82
//   $BF:BF90  BD 29 10     LDA $1029,X
//   $BF:BF93  C9 53 00     CMP #$0053
//   $BF:BF96  D0 01        BNE $BF99
//   $BF:BF98  60           RTS
//   $BF:BF99  AD 79 05     LDA $0579
//   $BF:BF9C  29 01 00     AND #$0001
//   $BF:BF9F  D0 01        BNE $BFA2
//   $BF:BFA1  60           RTS
//   $BF:BFA2  BD 29 10     LDA $1029,X
//   $BF:BFA5  C9 19 00     CMP #$0019
//   $BF:BFA8  D0 01        BNE $BFAB
//   $BF:BFAA  60           RTS
//   $BF:BFAB  A4 84        LDY $84
//   $BF:BFAD  B9 12 05     LDA $0512,Y
//   $BF:BFB0  F0 01        BEQ $BFB3
//   $BF:BFB2  60           RTS
//   $BF:BFB3  B9 F5 16     LDA $16F5,Y
//   $BF:BFB6  F0 01        BEQ $BFB9
//   $BF:BFB8  60           RTS
//   $BF:BFB9  AD 17 19     LDA $1917
//   $BF:BFBC  29 40 00     AND #$0040
//   $BF:BFBF  F0 01        BEQ $BFC2
//   $BF:BFC1  60           RTS
//   $BF:BFC2  AD 17 19     LDA $1917
//   $BF:BFC5  09 40 00     ORA #$0040
//   $BF:BFC8  8D 17 19     STA $1917
//   $BF:BFCB  A5 32        LDA $32
//   $BF:BFCD  C9 03 00     CMP #$0003
//   $BF:BFD0  D0 03        BNE $BFD5
//   $BF:BFD2  4C 02 C1     JMP $C102
//   $BF:BFD5  BD A5 12     LDA $12A5,X
//   $BF:BFD8  29 01 11     AND #$1101
//   $BF:BFDB  C9 01 01     CMP #$0101
//   $BF:BFDE  D0 46        BNE $C026
//   $BF:BFE0  8A           TXA
//   $BF:BFE1  49 06 00     EOR #$0006
//   $BF:BFE4  A8           TAY
//   $BF:BFE5  BD C1 0B     LDA $0BC1,X
//   $BF:BFE8  F9 C1 0B     SBC $0BC1,Y
//   $BF:BFEB  10 04        BPL $BFF1
//   $BF:BFED  49 FF FF     EOR #$FFFF
//   $BF:BFF0  1A           INC A
//   $BF:BFF1  38           SEC
//   $BF:BFF2  E9 08 00     SBC #$0008
//   $BF:BFF5  10 2F        BPL $C026
//   $BF:BFF7  64 7E        STZ $7E
//   $BF:BFF9  64 80        STZ $80
//   $BF:BFFB  A9 03 00     LDA #$0003
//   $BF:BFFE  8D 29 19     STA $1929
//   $BF:C001  A9 01 00     LDA #$0001
//   $BF:C004  8D 19 1E     STA $1E19
//   $BF:C007  AD 6F 05     LDA $056F
//   $BF:C00A  C9 02 00     CMP #$0002
//   $BF:C00D  F0 18        BEQ $C027
//   $BF:C00F  C9 01 00     CMP #$0001
//   $BF:C012  D0 12        BNE $C026
//   $BF:C014  A9 02 00     LDA #$0002
//   $BF:C017  8D 6F 05     STA $056F
//   $BF:C01A  A9 11 00     LDA #$0011
//   $BF:C01D  8D 2B 10     STA $102B
//   $BF:C020  8D 2D 10     STA $102D
//   $BF:C023  20 3A C0     JSR $C03A
//   $BF:C026  60           RTS
//   $BF:C027  A9 01 00     LDA #$0001
//   $BF:C02A  8D 6F 05     STA $056F
//   $BF:C02D  A9 11 00     LDA #$0011
//   $BF:C030  8D 2B 10     STA $102B
//   $BF:C033  8D 2D 10     STA $102D
//   $BF:C036  20 3A C0     JSR $C03A
//   $BF:C039  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBF8E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBF8E_M0X0", 0xBFBF8E);

    KIT_BLOCK(0xBFBF8E, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBF8E, 0x82))); // $BF:BF8E  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBF8E, 0x1029))); // $BF:BF90  LDA $1029,X
    kit_cmp16(cpu, 0x0053);                                              // $BF:BF93  CMP #$0053
    if (kit_branch(cpu, 0xBFBF8E, !cpu->flag_z)) goto block_BF99;        // $BF:BF96  BNE $BF99

    KIT_BLOCK(0xBFBF98, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBF98);                                                   // $BF:BF98  RTS

block_BF99:
    KIT_BLOCK(0xBFBF99, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:BF99  LDA $0579
    kit_and16(cpu, 0x0001);                                              // $BF:BF9C  AND #$0001
    if (kit_branch(cpu, 0xBFBF99, !cpu->flag_z)) goto block_BFA2;        // $BF:BF9F  BNE $BFA2

    KIT_BLOCK(0xBFBFA1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBFA1);                                                   // $BF:BFA1  RTS

block_BFA2:
    KIT_BLOCK(0xBFBFA2, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBFA2, 0x1029))); // $BF:BFA2  LDA $1029,X
    kit_cmp16(cpu, 0x0019);                                              // $BF:BFA5  CMP #$0019
    if (kit_branch(cpu, 0xBFBFA2, !cpu->flag_z)) goto block_BFAB;        // $BF:BFA8  BNE $BFAB

    KIT_BLOCK(0xBFBFAA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBFAA);                                                   // $BF:BFAA  RTS

block_BFAB:
    KIT_BLOCK(0xBFBFAB, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBFAB, 0x84))); // $BF:BFAB  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBFAB, 0x0512)));  // $BF:BFAD  LDA $0512,Y
    if (kit_branch(cpu, 0xBFBFAB, cpu->flag_z)) goto block_BFB3;         // $BF:BFB0  BEQ $BFB3

    KIT_BLOCK(0xBFBFB2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBFB2);                                                   // $BF:BFB2  RTS

block_BFB3:
    KIT_BLOCK(0xBFBFB3, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBFB3, 0x16F5)));  // $BF:BFB3  LDA $16F5,Y
    if (kit_branch(cpu, 0xBFBFB3, cpu->flag_z)) goto block_BFB9;         // $BF:BFB6  BEQ $BFB9

    KIT_BLOCK(0xBFBFB8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBFB8);                                                   // $BF:BFB8  RTS

block_BFB9:
    KIT_BLOCK(0xBFBFB9, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:BFB9  LDA $1917
    kit_and16(cpu, 0x0040);                                              // $BF:BFBC  AND #$0040
    if (kit_branch(cpu, 0xBFBFB9, cpu->flag_z)) goto block_BFC2;         // $BF:BFBF  BEQ $BFC2

    KIT_BLOCK(0xBFBFC1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBFC1);                                                   // $BF:BFC1  RTS

block_BFC2:
    KIT_BLOCK(0xBFBFC2, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));       // $BF:BFC2  LDA $1917
    kit_ora16<kNoFlags>(cpu, 0x0040);                                    // $BF:BFC5  ORA #$0040
    kit_wr16(cpu, kit_abs(cpu, 0x1917), cpu->a);                         // $BF:BFC8  STA $1917
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBFC2, 0x32))); // $BF:BFCB  LDA $32
    kit_cmp16(cpu, 0x0003);                                              // $BF:BFCD  CMP #$0003
    if (kit_branch(cpu, 0xBFBFC2, !cpu->flag_z)) goto block_BFD5;        // $BF:BFD0  BNE $BFD5

    KIT_BLOCK(0xBFBFD2, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFC102, 0xBFBFD2);                                 // $BF:BFD2  JMP $C102

block_BFD5:
    KIT_BLOCK(0xBFBFD5, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBFD5, 0x12A5))); // $BF:BFD5  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x1101);                                    // $BF:BFD8  AND #$1101
    kit_cmp16(cpu, 0x0101);                                              // $BF:BFDB  CMP #$0101
    if (kit_branch(cpu, 0xBFBFD5, !cpu->flag_z)) goto block_C026;        // $BF:BFDE  BNE $C026

    KIT_BLOCK(0xBFBFE0, kit_cycles(kW16, kW16, {0x8A, 0x49, 0xA8, 0xBD, 0xF9, 0x10}));
    kit_txa16<kNoFlags>(cpu);                                            // $BF:BFE0  TXA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:BFE1  EOR #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $BF:BFE4  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBFE0, 0x0BC1))); // $BF:BFE5  LDA $0BC1,X
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBFE0, 0x0BC1))); // $BF:BFE8  SBC $0BC1,Y
    if (kit_branch(cpu, 0xBFBFE0, !cpu->flag_n)) goto block_BFF1;        // $BF:BFEB  BPL $BFF1

    KIT_BLOCK(0xBFBFED, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:BFED  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:BFF0  INC A

block_BFF1:
    KIT_BLOCK(0xBFBFF1, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x10}));
    kit_sec(cpu);                                                        // $BF:BFF1  SEC
    kit_sbc16(cpu, 0x0008);                                              // $BF:BFF2  SBC #$0008
    if (kit_branch(cpu, 0xBFBFF1, !cpu->flag_n)) goto block_C026;        // $BF:BFF5  BPL $C026

    KIT_BLOCK(0xBFBFF7, kit_cycles(kW16, kW16, {0x64, 0x64, 0xA9, 0x8D, 0xA9, 0x8D, 0xAD, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFBFF7, 0x7E), 0);                     // $BF:BFF7  STZ $7E
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFBFF7, 0x80), 0);                     // $BF:BFF9  STZ $80
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BF:BFFB  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:BFFE  STA $1929
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:C001  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1E19), cpu->a);                         // $BF:C004  STA $1E19
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));       // $BF:C007  LDA $056F
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $BF:C00A  CMP #$0002
    if (kit_branch(cpu, 0xBFBFF7, cpu->flag_z)) goto block_C027;         // $BF:C00D  BEQ $C027

    KIT_BLOCK(0xBFC00F, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0001);                                              // $BF:C00F  CMP #$0001
    if (kit_branch(cpu, 0xBFC00F, !cpu->flag_z)) goto block_C026;        // $BF:C012  BNE $C026

    KIT_BLOCK(0xBFC014, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BF:C014  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x056F), cpu->a);                         // $BF:C017  STA $056F
    kit_lda16(cpu, 0x0011);                                              // $BF:C01A  LDA #$0011
    kit_wr16(cpu, kit_abs(cpu, 0x102B), cpu->a);                         // $BF:C01D  STA $102B
    kit_wr16(cpu, kit_abs(cpu, 0x102D), cpu->a);                         // $BF:C020  STA $102D
    KIT_JSR(lbl::CODE_BFC03A, 0xBFC023);                                 // $BF:C023  JSR $C03A

block_C026:
    KIT_BLOCK(0xBFC026, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC026);                                                   // $BF:C026  RTS

block_C027:
    KIT_BLOCK(0xBFC027, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:C027  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x056F), cpu->a);                         // $BF:C02A  STA $056F
    kit_lda16(cpu, 0x0011);                                              // $BF:C02D  LDA #$0011
    kit_wr16(cpu, kit_abs(cpu, 0x102B), cpu->a);                         // $BF:C030  STA $102B
    kit_wr16(cpu, kit_abs(cpu, 0x102D), cpu->a);                         // $BF:C033  STA $102D
    KIT_JSR(lbl::CODE_BFC03A, 0xBFC036);                                 // $BF:C036  JSR $C03A

    KIT_BLOCK(0xBFC039, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC039);                                                   // $BF:C039  RTS
}
