// Upward push (B button): on a new B press the push sound is requested
// (effect $75 for the hero in slot 2, $76 otherwise), the vertical speed
// $0EF1 becomes the push speed of CODE_BFBBDC, and a hero that rides nothing
// gets the animation rate $0300. B held without a new press does nothing.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:BBAF $80 direct page, not absolute $0080 (shortest)
// free bytes: $BF:BBB7 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:BBCE $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:BBAF block
// stated at: $BF:BBB6 block
// stated at: $BF:BBB7 block
// stated at: $BF:BBC1 block
// stated at: $BF:BBC4 block
// stated at: $BF:BBC4 JSL Sound_QueueSFX_Alt2_Far
// stated at: $BF:BBC8 block
// stated at: $BF:BBC8 JSR CODE_BFBBDC
// stated at: $BF:BBCB block
// stated at: $BF:BBD5 block
// stated at: $BF:BBDB block
//
// precision: reconstructed
//
//   $BF:BBAF  A5 80        LDA $80
//   $BF:BBB1  29 00 80     AND #$8000
//   $BF:BBB4  D0 01        BNE $BBB7
//   $BF:BBB6  60           RTS
//   $BF:BBB7  A6 82        LDX $82
//   $BF:BBB9  A9 75 00     LDA #$0075
//   $BF:BBBC  E0 02 00     CPX #$0002
//   $BF:BBBF  F0 03        BEQ $BBC4
//   $BF:BBC1  A9 76 00     LDA #$0076
//   $BF:BBC4  22 27 FB BF  JSL $BF:FB27
//   $BF:BBC8  20 DC BB     JSR $BBDC
//   $BF:BBCB  9D F1 0E     STA $0EF1,X
//   $BF:BBCE  A4 84        LDY $84
//   $BF:BBD0  B9 12 05     LDA $0512,Y
//   $BF:BBD3  D0 06        BNE $BBDB
//   $BF:BBD5  A9 00 03     LDA #$0300
//   $BF:BBD8  9D 39 11     STA $1139,X
//   $BF:BBDB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBBAF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBBAF_M0X0", 0xBFBBAF);

    KIT_BLOCK(0xBFBBAF, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBBAF, 0x80))); // $BF:BBAF  LDA $80
    kit_and16(cpu, 0x8000);                                              // $BF:BBB1  AND #$8000
    if (kit_branch(cpu, 0xBFBBAF, !cpu->flag_z)) goto block_BBB7;        // $BF:BBB4  BNE $BBB7

    KIT_BLOCK(0xBFBBB6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBBB6);                                                   // $BF:BBB6  RTS

block_BBB7:
    KIT_BLOCK(0xBFBBB7, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0xE0, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBBB7, 0x82))); // $BF:BBB7  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0075);                                    // $BF:BBB9  LDA #$0075
    kit_cpx16(cpu, 0x0002);                                              // $BF:BBBC  CPX #$0002
    if (kit_branch(cpu, 0xBFBBB7, cpu->flag_z)) goto block_BBC4;         // $BF:BBBF  BEQ $BBC4

    KIT_BLOCK(0xBFBBC1, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0076);                                              // $BF:BBC1  LDA #$0076

block_BBC4:
    KIT_BLOCK(0xBFBBC4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xBFBBC4);                     // $BF:BBC4  JSL $BF:FB27

    KIT_BLOCK(0xBFBBC8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFBBDC, 0xBFBBC8);                                 // $BF:BBC8  JSR $BBDC

    KIT_BLOCK(0xBFBBCB, kit_cycles(kW16, kW16, {0x9D, 0xA4, 0xB9, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:BBCB  STA $0EF1,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBBCB, 0x84))); // $BF:BBCE  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBBCB, 0x0512)));  // $BF:BBD0  LDA $0512,Y
    if (kit_branch(cpu, 0xBFBBCB, !cpu->flag_z)) goto block_BBDB;        // $BF:BBD3  BNE $BBDB

    KIT_BLOCK(0xBFBBD5, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0300);                                              // $BF:BBD5  LDA #$0300
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:BBD8  STA $1139,X

block_BBDB:
    KIT_BLOCK(0xBFBBDB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBBDB);                                                   // $BF:BBDB  RTS
}
