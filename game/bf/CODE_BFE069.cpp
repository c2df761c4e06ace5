// Active state of the small crocodile (sprite type $1A; Y = the slot): the
// generic movement routine named by $152D,Y, one animation tick, then the
// hit test CODE_BFC6CD. A hit (1 or $20) gives the common defeat with
// animation $010A. Otherwise the contact test CODE_BFC76A (it exempts a
// hero showing animation $17 unless touched from 10 pixels above): no
// contact ends in the wide off-screen check CODE_BDF4EE; a contact turns
// the crocodile towards the hero in OtherSpriteSlot (bit 14 of $0C69 takes
// bit 15 of hero x minus own x, by LSR, EOR, AND #$4000, EOR) and restarts
// animation $0109, without an off-screen check in that frame.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:E069-$E0BD, up to the next label CODE_BFE0BE
// free bytes: $BF:E09C-$E0BD the defeat's stores and long jump first, then the long jump into the off-screen check (shortest)
//
// precision: reconstructed
//
//   $BF:E069  B9 2D 15     LDA $152D,Y
//   $BF:E06C  20 79 F1     JSR $F179
//   $BF:E06F  22 E1 80 BE  JSL $BE:80E1
//   $BF:E073  20 CD C6     JSR $C6CD
//   $BF:E076  B0 24        BCS $E09C
//   $BF:E078  20 6A C7     JSR $C76A
//   $BF:E07B  90 3D        BCC $E0BA
//   $BF:E07D  A6 88        LDX $88
//   $BF:E07F  A4 82        LDY $82
//   $BF:E081  BD 19 0B     LDA $0B19,X
//   $BF:E084  38           SEC
//   $BF:E085  F9 19 0B     SBC $0B19,Y
//   $BF:E088  4A           LSR A
//   $BF:E089  59 69 0C     EOR $0C69,Y
//   $BF:E08C  29 00 40     AND #$4000
//   $BF:E08F  59 69 0C     EOR $0C69,Y
//   $BF:E092  99 69 0C     STA $0C69,Y
//   $BF:E095  A9 09 01     LDA #$0109
//   $BF:E098  5C AF 80 BE  JML $BE:80AF
//   $BF:E09C  A6 82        LDX $82
//   $BF:E09E  A9 01 00     LDA #$0001
//   $BF:E0A1  9D 29 10     STA $1029,X
//   $BF:E0A4  9E A1 11     STZ $11A1,X
//   $BF:E0A7  A9 00 06     LDA #$0600
//   $BF:E0AA  9D F1 0E     STA $0EF1,X
//   $BF:E0AD  A9 F4 00     LDA #$00F4
//   $BF:E0B0  9D 8D 0B     STA $0B8D,X
//   $BF:E0B3  A9 0A 01     LDA #$010A
//   $BF:E0B6  5C AF 80 BE  JML $BE:80AF
//   $BF:E0BA  5C EE F4 BD  JML $BD:F4EE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE069_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE069_M0X0", 0xBFE069);

    KIT_BLOCK(0xBFE069, kit_cycles(kW16, kW16, {0xB9, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE069, 0x152D)));  // $BF:E069  LDA $152D,Y
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFE06C);                     // $BF:E06C  JSR $F179

    KIT_BLOCK(0xBFE06F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFE06F);                                // $BF:E06F  JSL $BE:80E1

    KIT_BLOCK(0xBFE073, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC6CD, 0xBFE073);                                 // $BF:E073  JSR $C6CD

    KIT_BLOCK(0xBFE076, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFE076, cpu->flag_c)) goto block_E09C;         // $BF:E076  BCS $E09C

    KIT_BLOCK(0xBFE078, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC76A, 0xBFE078);                                 // $BF:E078  JSR $C76A

    KIT_BLOCK(0xBFE07B, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFE07B, !cpu->flag_c)) goto block_E0BA;        // $BF:E07B  BCC $E0BA

    KIT_BLOCK(0xBFE07D, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xBD, 0x38, 0xF9, 0x4A, 0x59, 0x29, 0x59, 0x99, 0xA9, 0x5C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE07D, 0x88))); // $BF:E07D  LDX $88
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE07D, 0x82))); // $BF:E07F  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE07D, 0x0B19))); // $BF:E081  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:E084  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE07D, 0x0B19))); // $BF:E085  SBC $0B19,Y
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:E088  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE07D, 0x0C69))); // $BF:E089  EOR $0C69,Y
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BF:E08C  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE07D, 0x0C69))); // $BF:E08F  EOR $0C69,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $BF:E092  STA $0C69,Y
    kit_lda16(cpu, 0x0109);                                              // $BF:E095  LDA #$0109
    KIT_JML(lbl::Anim_Start, 0xBFE098);                                  // $BF:E098  JML $BE:80AF

block_E09C:
    KIT_BLOCK(0xBFE09C, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x5C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE09C, 0x82))); // $BF:E09C  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:E09E  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:E0A1  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:E0A4  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $BF:E0A7  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:E0AA  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x00F4);                                    // $BF:E0AD  LDA #$00F4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:E0B0  STA $0B8D,X
    kit_lda16(cpu, 0x010A);                                              // $BF:E0B3  LDA #$010A
    KIT_JML(lbl::Anim_Start, 0xBFE0B6);                                  // $BF:E0B6  JML $BE:80AF

block_E0BA:
    KIT_BLOCK(0xBFE0BA, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, 0xBFE0BA);                                 // $BF:E0BA  JML $BD:F4EE
}
