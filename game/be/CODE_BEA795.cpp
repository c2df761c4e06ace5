// Hero pair state: both heroes get the palettes that match the active-hero
// selector (CODE_B880CE); then with the selector 1 the first hero (slot 2)
// takes state 3 and the second (slot 4) state 4, with any other selector
// the other way round. Leaves X = 2, Y = 4 and A = the state stored last.
// Entered by JSR from bank_BE_A788.
//
// Bytes reconstructed from the routine's steps; the return address
// ($BE:A798 pushed) and the RTSs at $BE:A7B3 and $BE:A7C0 fix the
// instruction lengths.
//
// extent: $BE:A795-$A7C0, the routine's stated addresses
// free bytes: none
// stated at: $BE:A795 JSL CODE_B880CE
// stated at: $BE:A799 block
// stated at: $BE:A7B3 RTS
// stated at: $BE:A7C0 RTS
//
// precision: reconstructed
//
//   $BE:A795  22 CE 80 B8  JSL $B8:80CE
//   $BE:A799  A2 02 00     LDX #$0002
//   $BE:A79C  A0 04 00     LDY #$0004
//   $BE:A79F  AD 6F 05     LDA $056F
//   $BE:A7A2  C9 01 00     CMP #$0001
//   $BE:A7A5  F0 0D        BEQ $A7B4
//   $BE:A7A7  A9 04 00     LDA #$0004
//   $BE:A7AA  9D 29 10     STA $1029,X
//   $BE:A7AD  A9 03 00     LDA #$0003
//   $BE:A7B0  99 29 10     STA $1029,Y
//   $BE:A7B3  60           RTS
//   $BE:A7B4  A9 03 00     LDA #$0003
//   $BE:A7B7  9D 29 10     STA $1029,X
//   $BE:A7BA  A9 04 00     LDA #$0004
//   $BE:A7BD  99 29 10     STA $1029,Y
//   $BE:A7C0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEA795_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEA795_M0X0", 0xBEA795);

    KIT_BLOCK(0xBEA795, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B880CE, 0xBEA795);                           // $BE:A795  JSL $B8:80CE

    KIT_BLOCK(0xBEA799, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xAD, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, 0x0002);                              // $BE:A799  LDX #$0002
    kit_ldy16<kNoFlags>(cpu, 0x0004);                              // $BE:A79C  LDY #$0004
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F))); // $BE:A79F  LDA $056F
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                       // $BE:A7A2  CMP #$0001
    if (kit_branch(cpu, 0xBEA799, cpu->flag_z)) goto block_A7B4;   // $BE:A7A5  BEQ $A7B4

    KIT_BLOCK(0xBEA7A7, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x99, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                              // $BE:A7A7  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                 // $BE:A7AA  STA $1029,X
    kit_lda16(cpu, 0x0003);                                        // $BE:A7AD  LDA #$0003
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                 // $BE:A7B0  STA $1029,Y
    KIT_RTS(0xBEA7B3);                                             // $BE:A7B3  RTS

block_A7B4:
    KIT_BLOCK(0xBEA7B4, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x99, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                              // $BE:A7B4  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                 // $BE:A7B7  STA $1029,X
    kit_lda16(cpu, 0x0004);                                        // $BE:A7BA  LDA #$0004
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                 // $BE:A7BD  STA $1029,Y
    KIT_RTS(0xBEA7C0);                                             // $BE:A7C0  RTS
}
