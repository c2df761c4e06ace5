// Minecart: the tilt follows the track, once per frame. DB := $B6; the
// slope s (dp $4C) is the byte of the table at $B6:A2EE for the surface
// attribute under the cart (index 2 x bits 0-2 + bit 7, made with an 8-bit
// CMP #$80 and ROL). An unset tilt index (bit 15) takes s at once
// (CODE_B6A2C7). Off the track the step delay is cleared: rising or level,
// two steps toward the stored slope index (JSR CODE_B6A2B8, then into it);
// falling within 48 pixels above the surface, the slope index := s and two
// steps unless s lies 0 to 3 above the tilt; falling higher, nothing. On the
// track the slope index := s; within 2 of it the delay counts down and
// holds while not negative; then one step, except at tilt 8 while bits 0-2
// of the attribute ahead ($1491,X) are clear.
//
// Bytes reconstructed from the routine's steps, in the space to the entry
// of CODE_B6A2B8, which it runs on into; the description's block addresses
// fix the lengths. The sign of the tilt index is tested by BIT (A keeps s)
// with a conditional branch into CODE_B6A2C7; the returns branch to the
// lone RTS of CODE_B6A2ED; the two steps of the off-track paths share one
// JSR and a BRA into CODE_B6A2B8. The stated block at $B6:A2AB needs a
// branch between the load of the tilt index and its compare with 8: a tilt
// of 0 goes on into CODE_B6A2B8 at once, as every tilt other than 8 does.
//
// free bytes: $B6:A24B $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:A25E $B6:A27A $B6:A28D $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:A28B BRA, not JMP (shortest)
// free bytes: $B6:A2A9 BEQ $A2B8 for a tilt of 0, before the compare with 8: the stated block at $B6:A2AB (stated)
//
// stated at: $B6:A249 block
// stated at: $B6:A265 block
// stated at: $B6:A26A block
// stated at: $B6:A272 block
// stated at: $B6:A27A block
// stated at: $B6:A288 block
// stated at: $B6:A28B block
// stated at: $B6:A28D block
// stated at: $B6:A298 block
// stated at: $B6:A29C block
// stated at: $B6:A2A1 block
// stated at: $B6:A2A6 block
// stated at: $B6:A2AB block
// stated at: $B6:A2B0 block
// stated at: $B6:A288 JSR CODE_B6A2B8
//
// precision: reconstructed
//
//   $B6:A249  4B           PHK
//   $B6:A24A  AB           PLB
//   $B6:A24B  A6 82        LDX $82
//   $B6:A24D  BD 09 12     LDA $1209,X
//   $B6:A250  29 87 00     AND #$0087
//   $B6:A253  E2 20        SEP #$20
//   $B6:A255  C9 80        CMP #$80
//   $B6:A257  2A           ROL A
//   $B6:A258  A8           TAY
//   $B6:A259  B9 EE A2     LDA $A2EE,Y
//   $B6:A25C  C2 20        REP #$20
//   $B6:A25E  85 4C        STA $4C
//   $B6:A260  3C D1 10     BIT $10D1,X
//   $B6:A263  30 62        BMI $A2C7
//   $B6:A265  BD 31 16     LDA $1631,X
//   $B6:A268  F0 23        BEQ $A28D
//   $B6:A26A  9E 39 11     STZ $1139,X
//   $B6:A26D  BD F1 0E     LDA $0EF1,X
//   $B6:A270  10 16        BPL $A288
//   $B6:A272  BD 31 16     LDA $1631,X
//   $B6:A275  C9 D0 FF     CMP #$FFD0
//   $B6:A278  90 73        BCC $A2ED
//   $B6:A27A  A5 4C        LDA $4C
//   $B6:A27C  9D D5 11     STA $11D5,X
//   $B6:A27F  38           SEC
//   $B6:A280  FD D1 10     SBC $10D1,X
//   $B6:A283  C9 04 00     CMP #$0004
//   $B6:A286  90 65        BCC $A2ED
//   $B6:A288  20 B8 A2     JSR $A2B8
//   $B6:A28B  80 2B        BRA $A2B8
//   $B6:A28D  A5 4C        LDA $4C
//   $B6:A28F  9D D5 11     STA $11D5,X
//   $B6:A292  38           SEC
//   $B6:A293  FD D1 10     SBC $10D1,X
//   $B6:A296  10 04        BPL $A29C
//   $B6:A298  49 FF FF     EOR #$FFFF
//   $B6:A29B  1A           INC A
//   $B6:A29C  C9 03 00     CMP #$0003
//   $B6:A29F  B0 05        BCS $A2A6
//   $B6:A2A1  DE 39 11     DEC $1139,X
//   $B6:A2A4  10 47        BPL $A2ED
//   $B6:A2A6  BD D1 10     LDA $10D1,X
//   $B6:A2A9  F0 0D        BEQ $A2B8
//   $B6:A2AB  C9 08 00     CMP #$0008
//   $B6:A2AE  D0 08        BNE $A2B8
//   $B6:A2B0  BD 91 14     LDA $1491,X
//   $B6:A2B3  29 07 00     AND #$0007
//   $B6:A2B6  F0 35        BEQ $A2ED
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A249_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A249_M0X0", 0xB6A249);

    KIT_BLOCK(0xB6A249, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xBD, 0x29, 0xE2}) + kit_cycles(kW8, kW16, {0xC9, 0x2A, 0xA8, 0xB9, 0xC2}) + kit_cycles(kW16, kW16, {0x85, 0x3C, 0x30}));
    kit_phk(cpu);                                                        // $B6:A249  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:A24A  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A249, 0x82))); // $B6:A24B  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A249, 0x1209))); // $B6:A24D  LDA $1209,X
    kit_and16(cpu, 0x0087);                                              // $B6:A250  AND #$0087
    kit_sep(cpu, 0x20);                                                  // $B6:A253  SEP #$20
    kit_cmp8<kFlagC>(cpu, 0x80);                                         // $B6:A255  CMP #$80
    kit_rol_a8<kFlagC>(cpu);                                             // $B6:A257  ROL A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:A258  TAY
    kit_lda8(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xB6A249, 0xA2EE)));    // $B6:A259  LDA $A2EE,Y
    kit_rep(cpu, 0x20);                                                  // $B6:A25C  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A249, 0x4C), cpu->a);                // $B6:A25E  STA $4C
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A249, 0x10D1)));  // $B6:A260  BIT $10D1,X
    if (kit_branch(cpu, 0xB6A249, cpu->flag_n)) KIT_JMP(lbl::CODE_B6A2C7, 0xB6A263); // $B6:A263  BMI $A2C7

    KIT_BLOCK(0xB6A265, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A265, 0x1631))); // $B6:A265  LDA $1631,X
    if (kit_branch(cpu, 0xB6A265, cpu->flag_z)) goto block_A28D;         // $B6:A268  BEQ $A28D

    KIT_BLOCK(0xB6A26A, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0x10}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), 0);                            // $B6:A26A  STZ $1139,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A26A, 0x0EF1)));  // $B6:A26D  LDA $0EF1,X
    if (kit_branch(cpu, 0xB6A26A, !cpu->flag_n)) goto block_A288;        // $B6:A270  BPL $A288

    KIT_BLOCK(0xB6A272, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A272, 0x1631))); // $B6:A272  LDA $1631,X
    kit_cmp16(cpu, 0xFFD0);                                              // $B6:A275  CMP #$FFD0
    if (kit_branch(cpu, 0xB6A272, !cpu->flag_c)) KIT_JMP(lbl::CODE_B6A2ED, 0xB6A278); // $B6:A278  BCC $A2ED

    KIT_BLOCK(0xB6A27A, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0x38, 0xFD, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A27A, 0x4C))); // $B6:A27A  LDA $4C
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), cpu->a);                       // $B6:A27C  STA $11D5,X
    kit_sec(cpu);                                                        // $B6:A27F  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A27A, 0x10D1))); // $B6:A280  SBC $10D1,X
    kit_cmp16(cpu, 0x0004);                                              // $B6:A283  CMP #$0004
    if (kit_branch(cpu, 0xB6A27A, !cpu->flag_c)) KIT_JMP(lbl::CODE_B6A2ED, 0xB6A286); // $B6:A286  BCC $A2ED

block_A288:
    KIT_BLOCK(0xB6A288, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A2B8, 0xB6A288);                                 // $B6:A288  JSR $A2B8

    KIT_BLOCK(0xB6A28B, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_B6A2B8, 0xB6A28B);                                 // $B6:A28B  BRA $A2B8

block_A28D:
    KIT_BLOCK(0xB6A28D, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0x38, 0xFD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A28D, 0x4C))); // $B6:A28D  LDA $4C
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), cpu->a);                       // $B6:A28F  STA $11D5,X
    kit_sec(cpu);                                                        // $B6:A292  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A28D, 0x10D1))); // $B6:A293  SBC $10D1,X
    if (kit_branch(cpu, 0xB6A28D, !cpu->flag_n)) goto block_A29C;        // $B6:A296  BPL $A29C

    KIT_BLOCK(0xB6A298, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:A298  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:A29B  INC A

block_A29C:
    KIT_BLOCK(0xB6A29C, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0x0003);                                      // $B6:A29C  CMP #$0003
    if (kit_branch(cpu, 0xB6A29C, cpu->flag_c)) goto block_A2A6;         // $B6:A29F  BCS $A2A6

    KIT_BLOCK(0xB6A2A1, kit_cycles(kW16, kW16, {0xDE, 0x10}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x1139));                              // $B6:A2A1  DEC $1139,X
    if (kit_branch(cpu, 0xB6A2A1, !cpu->flag_n)) KIT_JMP(lbl::CODE_B6A2ED, 0xB6A2A4); // $B6:A2A4  BPL $A2ED

block_A2A6:
    KIT_BLOCK(0xB6A2A6, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A2A6, 0x10D1)));  // $B6:A2A6  LDA $10D1,X
    if (kit_branch(cpu, 0xB6A2A6, cpu->flag_z)) KIT_JMP(lbl::CODE_B6A2B8, 0xB6A2A9); // $B6:A2A9  BEQ $A2B8

    KIT_BLOCK(0xB6A2AB, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0008);                                              // $B6:A2AB  CMP #$0008
    if (kit_branch(cpu, 0xB6A2AB, !cpu->flag_z)) KIT_JMP(lbl::CODE_B6A2B8, 0xB6A2AE); // $B6:A2AE  BNE $A2B8

    KIT_BLOCK(0xB6A2B0, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A2B0, 0x1491))); // $B6:A2B0  LDA $1491,X
    kit_and16(cpu, 0x0007);                                              // $B6:A2B3  AND #$0007
    if (kit_branch(cpu, 0xB6A2B0, cpu->flag_z)) KIT_JMP(lbl::CODE_B6A2ED, 0xB6A2B6); // $B6:A2B6  BEQ $A2ED
    KIT_JMP(lbl::CODE_B6A2B8, 0xB6A2B6);                                 // falls into $B6:A2B8
}
