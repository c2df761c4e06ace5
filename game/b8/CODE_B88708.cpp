// Lives display drawing, once per frame from the OAM pass: DB = $B8 (PHK,
// PLB; not restored). With LivesDisplaySlot ($1E25) 0 or negative nothing
// is drawn. Otherwise the display sprite and its companion ($14F9 of the
// display slot, 0 for none) are queued at their own positions
// (CODE_BBA772 with X = $0B19, A = $0B8D). When the display's $0B8D is at
// least $0920 and LivesShown ($0577) is not negative, the number (limited
// to 99) is split by the hardware divider (dividend $4204, divisor 10 at
// $4206, quotient $4214, remainder $4216) and drawn as one digit at x 220
// or two at x 215 and 225 (CODE_B88789), with DP $4C = ((($0B8D >> 4) -
// 162) AND $FF) << 8 (the top line) and DP $4E = (HudSpriteAttr AND $FE00)
// OR $3000 (the attribute byte, priority 3).
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_B88789 exactly.
// free bytes: $B8:873D-$8744 CPY #$0063, BCC over LDY #$0063 for the cap at 99 (shortest)
// free bytes: $B8:874A-$874E LDX #$0A, STX $4206 for the 8-bit divisor store, A keeping $0B8D (shortest)
// free bytes: $B8:876A-$8788 the two-digit case first, each case ending in its own RTL (shortest)
//
// precision: reconstructed
//
//   $B8:8708  4B           PHK
//   $B8:8709  AB           PLB
//   $B8:870A  AC 25 1E     LDY $1E25
//   $B8:870D  F0 79        BEQ $8788
//   $B8:870F  30 77        BMI $8788
//   $B8:8711  BE 19 0B     LDX $0B19,Y
//   $B8:8714  B9 8D 0B     LDA $0B8D,Y
//   $B8:8717  22 72 A7 BB  JSL $BB:A772
//   $B8:871B  AE 25 1E     LDX $1E25
//   $B8:871E  BC F9 14     LDY $14F9,X
//   $B8:8721  F0 0A        BEQ $872D
//   $B8:8723  BE 19 0B     LDX $0B19,Y
//   $B8:8726  B9 8D 0B     LDA $0B8D,Y
//   $B8:8729  22 72 A7 BB  JSL $BB:A772
//   $B8:872D  AE 25 1E     LDX $1E25
//   $B8:8730  BD 8D 0B     LDA $0B8D,X
//   $B8:8733  C9 20 09     CMP #$0920
//   $B8:8736  90 50        BCC $8788
//   $B8:8738  AC 77 05     LDY $0577
//   $B8:873B  30 4B        BMI $8788
//   $B8:873D  C0 63 00     CPY #$0063
//   $B8:8740  90 03        BCC $8745
//   $B8:8742  A0 63 00     LDY #$0063
//   $B8:8745  8C 04 42     STY $4204
//   $B8:8748  E2 10        SEP #$10
//   $B8:874A  A2 0A        LDX #$0A
//   $B8:874C  8E 06 42     STX $4206
//   $B8:874F  C2 10        REP #$10
//   $B8:8751  4A           LSR A
//   $B8:8752  4A           LSR A
//   $B8:8753  4A           LSR A
//   $B8:8754  4A           LSR A
//   $B8:8755  38           SEC
//   $B8:8756  E9 A2 00     SBC #$00A2
//   $B8:8759  29 FF 00     AND #$00FF
//   $B8:875C  EB           XBA
//   $B8:875D  85 4C        STA $4C
//   $B8:875F  AD 31 05     LDA $0531
//   $B8:8762  29 00 FE     AND #$FE00
//   $B8:8765  09 00 30     ORA #$3000
//   $B8:8768  85 4E        STA $4E
//   $B8:876A  AD 14 42     LDA $4214
//   $B8:876D  F0 10        BEQ $877F
//   $B8:876F  A2 D7 00     LDX #$00D7
//   $B8:8772  20 89 87     JSR $8789
//   $B8:8775  AD 16 42     LDA $4216
//   $B8:8778  A2 E1 00     LDX #$00E1
//   $B8:877B  20 89 87     JSR $8789
//   $B8:877E  6B           RTL
//   $B8:877F  AD 16 42     LDA $4216
//   $B8:8782  A2 DC 00     LDX #$00DC
//   $B8:8785  20 89 87     JSR $8789
//   $B8:8788  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88708_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88708_M0X0", 0xB88708);

    KIT_BLOCK(0xB88708, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xAC, 0xF0}));
    kit_phk(cpu);                                                        // $B8:8708  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B8:8709  PLB
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E25)));                 // $B8:870A  LDY $1E25
    if (kit_branch(cpu, 0xB88708, cpu->flag_z)) goto block_8788;         // $B8:870D  BEQ $8788

    KIT_BLOCK(0xB8870F, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0xB8870F, cpu->flag_n)) goto block_8788;         // $B8:870F  BMI $8788

    KIT_BLOCK(0xB88711, kit_cycles(kW16, kW16, {0xBE, 0xB9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB88711, 0x0B19))); // $B8:8711  LDX $0B19,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB88711, 0x0B8D)));  // $B8:8714  LDA $0B8D,Y
    KIT_JSL(lbl::CODE_BBA772, 0xB88717);                                 // $B8:8717  JSL $BB:A772

    KIT_BLOCK(0xB8871B, kit_cycles(kW16, kW16, {0xAE, 0xBC, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E25)));       // $B8:871B  LDX $1E25
    kit_ldy16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8871B, 0x14F9))); // $B8:871E  LDY $14F9,X
    if (kit_branch(cpu, 0xB8871B, cpu->flag_z)) goto block_872D;         // $B8:8721  BEQ $872D

    KIT_BLOCK(0xB88723, kit_cycles(kW16, kW16, {0xBE, 0xB9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB88723, 0x0B19))); // $B8:8723  LDX $0B19,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB88723, 0x0B8D)));  // $B8:8726  LDA $0B8D,Y
    KIT_JSL(lbl::CODE_BBA772, 0xB88729);                                 // $B8:8729  JSL $BB:A772

block_872D:
    KIT_BLOCK(0xB8872D, kit_cycles(kW16, kW16, {0xAE, 0xBD, 0xC9, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E25)));       // $B8:872D  LDX $1E25
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8872D, 0x0B8D))); // $B8:8730  LDA $0B8D,X
    kit_cmp16(cpu, 0x0920);                                              // $B8:8733  CMP #$0920
    if (kit_branch(cpu, 0xB8872D, !cpu->flag_c)) goto block_8788;        // $B8:8736  BCC $8788

    KIT_BLOCK(0xB88738, kit_cycles(kW16, kW16, {0xAC, 0x30}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0577)));                 // $B8:8738  LDY $0577
    if (kit_branch(cpu, 0xB88738, cpu->flag_n)) goto block_8788;         // $B8:873B  BMI $8788

    KIT_BLOCK(0xB8873D, kit_cycles(kW16, kW16, {0xC0, 0x90}));
    kit_cpy16(cpu, 0x0063);                                              // $B8:873D  CPY #$0063
    if (kit_branch(cpu, 0xB8873D, !cpu->flag_c)) goto block_8745;        // $B8:8740  BCC $8745

    KIT_BLOCK(0xB88742, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16(cpu, 0x0063);                                              // $B8:8742  LDY #$0063

block_8745:
    KIT_BLOCK(0xB88745, kit_cycles(kW16, kW16, {0x8C, 0xE2}) + kit_cycles(kW16, kW8, {0xA2, 0x8E, 0xC2}) + kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x4A, 0x38, 0xE9, 0x29, 0xEB, 0x85, 0xAD, 0x29, 0x09, 0x85, 0xAD, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x4204), cpu->y);                         // $B8:8745  STY $4204
    kit_sep(cpu, 0x10);                                                  // $B8:8748  SEP #$10
    kit_ldx8(cpu, 0x0A);                                                 // $B8:874A  LDX #$0A
    kit_wr8(cpu, kit_abs(cpu, 0x4206), cpu->x);                          // $B8:874C  STX $4206
    kit_rep(cpu, 0x10);                                                  // $B8:874F  REP #$10
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:8751  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:8752  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:8753  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:8754  LSR A
    kit_sec(cpu);                                                        // $B8:8755  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x00A2);                             // $B8:8756  SBC #$00A2
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:8759  AND #$00FF
    kit_xba<kNoFlags>(cpu);                                              // $B8:875C  XBA
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88745, 0x4C), cpu->a);                // $B8:875D  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0531)));       // $B8:875F  LDA $0531
    kit_and16<kNoFlags>(cpu, 0xFE00);                                    // $B8:8762  AND #$FE00
    kit_ora16<kNoFlags>(cpu, 0x3000);                                    // $B8:8765  ORA #$3000
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88745, 0x4E), cpu->a);                // $B8:8768  STA $4E
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4214)));         // $B8:876A  LDA $4214
    if (kit_branch(cpu, 0xB88745, cpu->flag_z)) goto block_877F;         // $B8:876D  BEQ $877F

    KIT_BLOCK(0xB8876F, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0x00D7);                                              // $B8:876F  LDX #$00D7
    KIT_JSR(lbl::CODE_B88789, 0xB88772);                                 // $B8:8772  JSR $8789

    KIT_BLOCK(0xB88775, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));       // $B8:8775  LDA $4216
    kit_ldx16(cpu, 0x00E1);                                              // $B8:8778  LDX #$00E1
    KIT_JSR(lbl::CODE_B88789, 0xB8877B);                                 // $B8:877B  JSR $8789

    KIT_BLOCK(0xB8877E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8877E);                                                   // $B8:877E  RTL

block_877F:
    KIT_BLOCK(0xB8877F, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));       // $B8:877F  LDA $4216
    kit_ldx16(cpu, 0x00DC);                                              // $B8:8782  LDX #$00DC
    KIT_JSR(lbl::CODE_B88789, 0xB88785);                                 // $B8:8785  JSR $8789

block_8788:
    KIT_BLOCK(0xB88788, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB88788);                                                   // $B8:8788  RTL
}
