// Hit reaction of the walking enemy with knock-back, result in carry. The
// hit-event word $1595 of the slot in CurrentSpriteSlot: 0 -> carry clear,
// nothing changes. Otherwise the word is cleared; event 4 knocks the enemy
// back (Y speed $0400, the target X speed saved in $1491 and cleared,
// state 4, bits 0-1 of $109D cleared, X speed $0400 or, when the hitter in
// $15C9 is flipped (bit 14 of its $0C69), $FC00; animation $013C and the
// type's hit sound), any other code defeats it (the common defeat stores
// with animation $013A, sound effect $47 and the type's hit sound). Both
// end with carry set; RTS.
//
// Bytes reconstructed from the routine's steps; its calls and its extent up
// to the next label ($BF:F0BA) fix the lengths: the code ends at $BF:F0B8,
// and the byte at $F0B9 before the next label is not known.
// extent: $BF:F03C-$F0B9, up to the next label CODE_BFF0BA
// gap: $BF:F0B9 before the next label: bytes the steps' forms leave over, not known
// free bytes: $BF:F0B7 the knock-back's end by a BRA into the defeat's last
// call and return, with no copy of its own: the extent has no room for one
// (stated)
// free bytes: $BF:F0A3 BRA over the other speed (shortest)
// free bytes: $BF:F03C $BF:F04D $BF:F078 $BF:F0A8 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BF:F03C  A6 82        LDX $82
//   $BF:F03E  BD 95 15     LDA $1595,X
//   $BF:F041  D0 02        BNE $F045
//   $BF:F043  18           CLC
//   $BF:F044  60           RTS
//   $BF:F045  9E 95 15     STZ $1595,X
//   $BF:F048  C9 04 00     CMP #$0004
//   $BF:F04B  F0 2B        BEQ $F078
//   $BF:F04D  A6 82        LDX $82
//   $BF:F04F  A9 01 00     LDA #$0001
//   $BF:F052  9D 29 10     STA $1029,X
//   $BF:F055  9E A1 11     STZ $11A1,X
//   $BF:F058  A9 00 06     LDA #$0600
//   $BF:F05B  9D F1 0E     STA $0EF1,X
//   $BF:F05E  A9 F4 00     LDA #$00F4
//   $BF:F061  9D 8D 0B     STA $0B8D,X
//   $BF:F064  A9 3A 01     LDA #$013A
//   $BF:F067  22 AF 80 BE  JSL $BE:80AF
//   $BF:F06B  A9 47 00     LDA #$0047
//   $BF:F06E  22 09 FB BF  JSL $BF:FB09
//   $BF:F072  22 85 FA BF  JSL $BF:FA85
//   $BF:F076  38           SEC
//   $BF:F077  60           RTS
//   $BF:F078  A6 82        LDX $82
//   $BF:F07A  A9 00 04     LDA #$0400
//   $BF:F07D  9D F1 0E     STA $0EF1,X
//   $BF:F080  BD 25 0F     LDA $0F25,X
//   $BF:F083  9D 91 14     STA $1491,X
//   $BF:F086  A9 04 00     LDA #$0004
//   $BF:F089  9D 29 10     STA $1029,X
//   $BF:F08C  BD 9D 10     LDA $109D,X
//   $BF:F08F  29 FC FF     AND #$FFFC
//   $BF:F092  9D 9D 10     STA $109D,X
//   $BF:F095  BC C9 15     LDY $15C9,X
//   $BF:F098  B9 69 0C     LDA $0C69,Y
//   $BF:F09B  29 00 40     AND #$4000
//   $BF:F09E  F0 05        BEQ $F0A5
//   $BF:F0A0  A9 00 FC     LDA #$FC00
//   $BF:F0A3  80 03        BRA $F0A8
//   $BF:F0A5  A9 00 04     LDA #$0400
//   $BF:F0A8  A6 82        LDX $82
//   $BF:F0AA  9D 89 0E     STA $0E89,X
//   $BF:F0AD  9E 25 0F     STZ $0F25,X
//   $BF:F0B0  A9 3C 01     LDA #$013C
//   $BF:F0B3  22 AF 80 BE  JSL $BE:80AF
//   $BF:F0B7  80 B9        BRA $F072
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF03C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF03C_M0X0", 0xBFF03C);

    KIT_BLOCK(0xBFF03C, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF03C, 0x82))); // $BF:F03C  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF03C, 0x1595)));  // $BF:F03E  LDA $1595,X
    if (kit_branch(cpu, 0xBFF03C, !cpu->flag_z)) goto block_F045;        // $BF:F041  BNE $F045

    KIT_BLOCK(0xBFF043, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:F043  CLC
    KIT_RTS(0xBFF044);                                                   // $BF:F044  RTS

block_F045:
    KIT_BLOCK(0xBFF045, kit_cycles(kW16, kW16, {0x9E, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:F045  STZ $1595,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0004);                             // $BF:F048  CMP #$0004
    if (kit_branch(cpu, 0xBFF045, cpu->flag_z)) goto block_F078;         // $BF:F04B  BEQ $F078

    KIT_BLOCK(0xBFF04D, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF04D, 0x82))); // $BF:F04D  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:F04F  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:F052  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:F055  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $BF:F058  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:F05B  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x00F4);                                    // $BF:F05E  LDA #$00F4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:F061  STA $0B8D,X
    kit_lda16(cpu, 0x013A);                                              // $BF:F064  LDA #$013A
    KIT_JSL(lbl::Anim_Start, 0xBFF067);                                  // $BF:F067  JSL $BE:80AF

    KIT_BLOCK(0xBFF06B, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0047);                                              // $BF:F06B  LDA #$0047
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBFF06E);                          // $BF:F06E  JSL $BF:FB09

block_F072:
    KIT_BLOCK(0xBFF072, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFA85, 0xBFF072);                                 // $BF:F072  JSL $BF:FA85

    KIT_BLOCK(0xBFF076, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:F076  SEC
    KIT_RTS(0xBFF077);                                                   // $BF:F077  RTS

block_F078:
    KIT_BLOCK(0xBFF078, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xBD, 0x9D, 0xA9, 0x9D, 0xBD, 0x29, 0x9D, 0xBC, 0xB9, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF078, 0x82))); // $BF:F078  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $BF:F07A  LDA #$0400
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:F07D  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF078, 0x0F25))); // $BF:F080  LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $BF:F083  STA $1491,X
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $BF:F086  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:F089  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF078, 0x109D))); // $BF:F08C  LDA $109D,X
    kit_and16<kNoFlags>(cpu, 0xFFFC);                                    // $BF:F08F  AND #$FFFC
    kit_wr16(cpu, kit_abs_x(cpu, 0x109D), cpu->a);                       // $BF:F092  STA $109D,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF078, 0x15C9))); // $BF:F095  LDY $15C9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF078, 0x0C69))); // $BF:F098  LDA $0C69,Y
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $BF:F09B  AND #$4000
    if (kit_branch(cpu, 0xBFF078, cpu->flag_z)) goto block_F0A5;         // $BF:F09E  BEQ $F0A5

    KIT_BLOCK(0xBFF0A0, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0xFC00);                                              // $BF:F0A0  LDA #$FC00
    goto block_F0A8;                                                     // $BF:F0A3  BRA $F0A8

block_F0A5:
    KIT_BLOCK(0xBFF0A5, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $BF:F0A5  LDA #$0400

block_F0A8:
    KIT_BLOCK(0xBFF0A8, kit_cycles(kW16, kW16, {0xA6, 0x9D, 0x9E, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF0A8, 0x82))); // $BF:F0A8  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:F0AA  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:F0AD  STZ $0F25,X
    kit_lda16(cpu, 0x013C);                                              // $BF:F0B0  LDA #$013C
    KIT_JSL(lbl::Anim_Start, 0xBFF0B3);                                  // $BF:F0B3  JSL $BE:80AF

    KIT_BLOCK(0xBFF0B7, kit_cycles(kW16, kW16, {0x80}));
    goto block_F072;                                                     // $BF:F0B7  BRA $F072
}
