// Phased item spawner: DB = $B6; $FFFF into the divider's dividend ($4204, a word: low byte
// first); Y = the item list of MinigameItemListTable ($B6:F276) for the controller's $10D1; its
// count byte N to the divisor ($4206, one byte); DP $4C = N - 1, DP $4E = the first entry;
// MinigameKind 3, MinigamePhase 0, MinigameState 0; the quotient ($4214) into ChildLink3 (the
// phase step); DP $4E = 0; then for each entry (A = the word, Y kept on the stack) CODE_B6C90B
// makes one item, while DP $4C, counted down, is not negative; then ChildLink1, ChildLink2 and
// ChildLink5 0 and ChildLink3 = DP $4E + 1 (the group count). RTL. A count of 0 divides by zero:
// the quotient $FFFF, and one item.
//
// Bytes reconstructed from the routine's steps; their length is not fixed by the description: they
// end 1 byte before the next label ($B6:C90B), which stay unlisted.
// extent: $B6:C8AC-$C90A, up to the next label CODE_B6C90B
// gap: $B6:C90A before the next label: bytes the steps' forms leave over, not known
// free bytes: $B6:C8AE-$C8AF LDX $82 direct page (shortest)
// free bytes: $B6:C8C2-$C8C4 AND #$00FF for the step's bit test (mnemonic)
// free bytes: $B6:C8CC DEC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:C8CD-$C8CE STA $4C direct page (shortest)
// free bytes: $B6:C8CF INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:C8D0-$C8D1 STY $4E direct page (shortest)
// free bytes: $B6:C8E4-$C8E5 LDY $4E direct page (shortest)
// free bytes: $B6:C8E6-$C8E7 STZ $4E direct page (shortest)
// free bytes: $B6:C8F2 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:C8F3 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:C8F4-$C8F5 DEC $4C direct page (shortest)
// free bytes: $B6:C8F8-$C8F9 LDX $82 direct page (shortest)
// free bytes: $B6:C903-$C904 LDA $4E direct page (shortest)
// free bytes: $B6:C905 INC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:C8AC  4B           PHK
//   $B6:C8AD  AB           PLB
//   $B6:C8AE  A6 82        LDX $82
//   $B6:C8B0  A9 FF FF     LDA #$FFFF
//   $B6:C8B3  8D 04 42     STA $4204
//   $B6:C8B6  BD D1 10     LDA $10D1,X
//   $B6:C8B9  0A           ASL A
//   $B6:C8BA  A8           TAY
//   $B6:C8BB  B9 76 F2     LDA $F276,Y
//   $B6:C8BE  A8           TAY
//   $B6:C8BF  B9 00 00     LDA $0000,Y
//   $B6:C8C2  29 FF 00     AND #$00FF
//   $B6:C8C5  E2 20        SEP #$20
//   $B6:C8C7  8D 06 42     STA $4206
//   $B6:C8CA  C2 20        REP #$20
//   $B6:C8CC  3A           DEC A
//   $B6:C8CD  85 4C        STA $4C
//   $B6:C8CF  C8           INY
//   $B6:C8D0  84 4E        STY $4E
//   $B6:C8D2  A9 03 00     LDA #$0003
//   $B6:C8D5  9D 2D 15     STA $152D,X
//   $B6:C8D8  9E 61 15     STZ $1561,X
//   $B6:C8DB  9E 29 10     STZ $1029,X
//   $B6:C8DE  AD 14 42     LDA $4214
//   $B6:C8E1  9D 5D 14     STA $145D,X
//   $B6:C8E4  A4 4E        LDY $4E
//   $B6:C8E6  64 4E        STZ $4E
//   $B6:C8E8  4B           PHK
//   $B6:C8E9  AB           PLB
//   $B6:C8EA  B9 00 00     LDA $0000,Y
//   $B6:C8ED  5A           PHY
//   $B6:C8EE  20 0B C9     JSR $C90B
//   $B6:C8F1  7A           PLY
//   $B6:C8F2  C8           INY
//   $B6:C8F3  C8           INY
//   $B6:C8F4  C6 4C        DEC $4C
//   $B6:C8F6  10 F0        BPL $C8E8
//   $B6:C8F8  A6 82        LDX $82
//   $B6:C8FA  9E 75 13     STZ $1375,X
//   $B6:C8FD  9E E9 13     STZ $13E9,X
//   $B6:C900  9E C5 14     STZ $14C5,X
//   $B6:C903  A5 4E        LDA $4E
//   $B6:C905  1A           INC A
//   $B6:C906  9D 5D 14     STA $145D,X
//   $B6:C909  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C8AC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C8AC_M0X0", 0xB6C8AC);

    KIT_BLOCK(0xB6C8AC, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xA9, 0x8D, 0xBD, 0x0A, 0xA8, 0xB9, 0xA8, 0xB9, 0x29, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x3A, 0x85, 0xC8, 0x84, 0xA9, 0x9D, 0x9E, 0x9E, 0xAD, 0x9D, 0xA4, 0x64}));
    kit_phk(cpu);                                                        // $B6:C8AC  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:C8AD  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C8AC, 0x82))); // $B6:C8AE  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:C8B0  LDA #$FFFF
    kit_wr16(cpu, kit_abs(cpu, 0x4204), cpu->a);                         // $B6:C8B3  STA $4204
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C8AC, 0x10D1))); // $B6:C8B6  LDA $10D1,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:C8B9  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:C8BA  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C8AC, 0xF276))); // $B6:C8BB  LDA $F276,Y
    kit_tay16<kNoFlags>(cpu);                                            // $B6:C8BE  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C8AC, 0x0000))); // $B6:C8BF  LDA $0000,Y
    kit_and16(cpu, 0x00FF);                                              // $B6:C8C2  AND #$00FF
    kit_sep(cpu, 0x20);                                                  // $B6:C8C5  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x4206), cpu->a);                          // $B6:C8C7  STA $4206
    kit_rep(cpu, 0x20);                                                  // $B6:C8CA  REP #$20
    kit_dec_a16<kNoFlags>(cpu);                                          // $B6:C8CC  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C8AC, 0x4C), cpu->a);                // $B6:C8CD  STA $4C
    kit_iny16<kNoFlags>(cpu);                                            // $B6:C8CF  INY
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C8AC, 0x4E), cpu->y);                // $B6:C8D0  STY $4E
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $B6:C8D2  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:C8D5  STA $152D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), 0);                            // $B6:C8D8  STZ $1561,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $B6:C8DB  STZ $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4214)));       // $B6:C8DE  LDA $4214
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:C8E1  STA $145D,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C8AC, 0x4E))); // $B6:C8E4  LDY $4E
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C8AC, 0x4E), 0);                     // $B6:C8E6  STZ $4E

block_C8E8:
    KIT_BLOCK(0xB6C8E8, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xB9, 0x5A, 0x20}));
    kit_phk(cpu);                                                        // $B6:C8E8  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:C8E9  PLB
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C8E8, 0x0000)));  // $B6:C8EA  LDA $0000,Y
    kit_phy16(cpu);                                                      // $B6:C8ED  PHY
    KIT_JSR(lbl::CODE_B6C90B, 0xB6C8EE);                                 // $B6:C8EE  JSR $C90B

    KIT_BLOCK(0xB6C8F1, kit_cycles(kW16, kW16, {0x7A, 0xC8, 0xC8, 0xC6, 0x10}));
    kit_ply16<kNoFlags>(cpu);                                            // $B6:C8F1  PLY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:C8F2  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:C8F3  INY
    kit_dec16<kFlagN>(cpu, kit_dp_c(cpu, 0xB6C8F1, 0x4C));               // $B6:C8F4  DEC $4C
    if (kit_branch(cpu, 0xB6C8F1, !cpu->flag_n)) goto block_C8E8;        // $B6:C8F6  BPL $C8E8

    KIT_BLOCK(0xB6C8F8, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0x9E, 0xA5, 0x1A, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C8F8, 0x82))); // $B6:C8F8  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                            // $B6:C8FA  STZ $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:C8FD  STZ $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), 0);                            // $B6:C900  STZ $14C5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C8F8, 0x4E))); // $B6:C903  LDA $4E
    kit_inc_a16(cpu);                                                    // $B6:C905  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:C906  STA $145D,X
    KIT_RTL(0xB6C909);                                                   // $B6:C909  RTL
}
