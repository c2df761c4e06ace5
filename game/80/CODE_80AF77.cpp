// Screen brightness fade step, once per frame on four screens. With an
// 8-bit accumulator: BrightnessFadeControl ($051B) 0 does nothing. Bit 7
// clear (fade in, period c): the counter $051C counts; when it equals c it
// is cleared and InidispShadow ($051A) goes up one; past 15 (unsigned) it
// becomes 15 and the fade ends (control 0). Bit 7 set (fade out, period c
// AND $7F): when the counter reaches the period it is cleared and the
// brightness goes down one; a result of 0 or with bit 7 set ends the fade
// with control 0 and brightness 0. The counter is compared for equality
// only, so a counter above the period runs on to 255 and wraps first. Ends
// with REP #$20 and RTS; X, Y and the data bank are untouched.
//
// Bytes assembled from the routine's steps; its extent ($80:AF77-$80:AFB9,
// REP #$20 at $80:AFB7) fixes the forms left open (the counter compared
// with CMP against A, which holds the period).
//
// free bytes: $80:AF9B BRA, not JMP (shortest)
// extent: $80:AF77-$AFB9, the routine's stated addresses, up to the next label CODE_80AFBA
// stated at: $80:AFB7 REP
// stated at: $80:AFB9 RTS
//
// precision: reconstructed
//
//   $80:AF77  E2 20        SEP #$20
//   $80:AF79  AD 1B 05     LDA $051B
//   $80:AF7C  F0 39        BEQ $AFB7
//   $80:AF7E  30 1D        BMI $AF9D
//   $80:AF80  EE 1C 05     INC $051C
//   $80:AF83  CD 1C 05     CMP $051C
//   $80:AF86  D0 2F        BNE $AFB7
//   $80:AF88  9C 1C 05     STZ $051C
//   $80:AF8B  EE 1A 05     INC $051A
//   $80:AF8E  A9 0F        LDA #$0F
//   $80:AF90  CD 1A 05     CMP $051A
//   $80:AF93  B0 22        BCS $AFB7
//   $80:AF95  8D 1A 05     STA $051A
//   $80:AF98  9C 1B 05     STZ $051B
//   $80:AF9B  80 1A        BRA $AFB7
//   $80:AF9D  29 7F        AND #$7F
//   $80:AF9F  EE 1C 05     INC $051C
//   $80:AFA2  CD 1C 05     CMP $051C
//   $80:AFA5  D0 10        BNE $AFB7
//   $80:AFA7  9C 1C 05     STZ $051C
//   $80:AFAA  CE 1A 05     DEC $051A
//   $80:AFAD  F0 02        BEQ $AFB1
//   $80:AFAF  10 06        BPL $AFB7
//   $80:AFB1  9C 1B 05     STZ $051B
//   $80:AFB4  9C 1A 05     STZ $051A
//   $80:AFB7  C2 20        REP #$20
//   $80:AFB9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80AF77_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80AF77_M0X0", 0x80AF77);

    KIT_BLOCK(0x80AF77, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xF0}));
    kit_sep(cpu, 0x20);                                           // $80:AF77  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051B)));            // $80:AF79  LDA $051B
    if (kit_branch(cpu, 0x80AF77, cpu->flag_z)) goto block_AFB7;  // $80:AF7C  BEQ $AFB7

    KIT_BLOCK(0x80AF7E, kit_cycles(kW8, kW16, {0x30}));
    if (kit_branch(cpu, 0x80AF7E, cpu->flag_n)) goto block_AF9D;  // $80:AF7E  BMI $AF9D

    KIT_BLOCK(0x80AF80, kit_cycles(kW8, kW16, {0xEE, 0xCD, 0xD0}));
    kit_inc8<kNoFlags>(cpu, kit_abs(cpu, 0x051C));                // $80:AF80  INC $051C
    kit_cmp8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051C)));            // $80:AF83  CMP $051C
    if (kit_branch(cpu, 0x80AF80, !cpu->flag_z)) goto block_AFB7; // $80:AF86  BNE $AFB7

    KIT_BLOCK(0x80AF88, kit_cycles(kW8, kW16, {0x9C, 0xEE, 0xA9, 0xCD, 0xB0}));
    kit_wr8(cpu, kit_abs(cpu, 0x051C), 0);                        // $80:AF88  STZ $051C
    kit_inc8<kNoFlags>(cpu, kit_abs(cpu, 0x051A));                // $80:AF8B  INC $051A
    kit_lda8<kNoFlags>(cpu, 0x0F);                                // $80:AF8E  LDA #$0F
    kit_cmp8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));            // $80:AF90  CMP $051A
    if (kit_branch(cpu, 0x80AF88, cpu->flag_c)) goto block_AFB7;  // $80:AF93  BCS $AFB7

    KIT_BLOCK(0x80AF95, kit_cycles(kW8, kW16, {0x8D, 0x9C, 0x80}));
    kit_wr8(cpu, kit_abs(cpu, 0x051A), cpu->a);                   // $80:AF95  STA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x051B), 0);                        // $80:AF98  STZ $051B
    goto block_AFB7;                                              // $80:AF9B  BRA $AFB7

block_AF9D:
    KIT_BLOCK(0x80AF9D, kit_cycles(kW8, kW16, {0x29, 0xEE, 0xCD, 0xD0}));
    kit_and8<kNoFlags>(cpu, 0x7F);                                // $80:AF9D  AND #$7F
    kit_inc8<kNoFlags>(cpu, kit_abs(cpu, 0x051C));                // $80:AF9F  INC $051C
    kit_cmp8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051C)));            // $80:AFA2  CMP $051C
    if (kit_branch(cpu, 0x80AF9D, !cpu->flag_z)) goto block_AFB7; // $80:AFA5  BNE $AFB7

    KIT_BLOCK(0x80AFA7, kit_cycles(kW8, kW16, {0x9C, 0xCE, 0xF0}));
    kit_wr8(cpu, kit_abs(cpu, 0x051C), 0);                        // $80:AFA7  STZ $051C
    kit_dec8(cpu, kit_abs(cpu, 0x051A));                          // $80:AFAA  DEC $051A
    if (kit_branch(cpu, 0x80AFA7, cpu->flag_z)) goto block_AFB1;  // $80:AFAD  BEQ $AFB1

    KIT_BLOCK(0x80AFAF, kit_cycles(kW8, kW16, {0x10}));
    if (kit_branch(cpu, 0x80AFAF, !cpu->flag_n)) goto block_AFB7; // $80:AFAF  BPL $AFB7

block_AFB1:
    KIT_BLOCK(0x80AFB1, kit_cycles(kW8, kW16, {0x9C, 0x9C}));
    kit_wr8(cpu, kit_abs(cpu, 0x051B), 0);                        // $80:AFB1  STZ $051B
    kit_wr8(cpu, kit_abs(cpu, 0x051A), 0);                        // $80:AFB4  STZ $051A

block_AFB7:
    KIT_BLOCK(0x80AFB7, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_rep(cpu, 0x20);                                           // $80:AFB7  REP #$20
    KIT_RTS(0x80AFB9);                                            // $80:AFB9  RTS
}
