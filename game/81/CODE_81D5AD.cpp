// State 2 of the credits controller: counts $1375 down by one per run;
// when it passes below zero (bit 15 set) the state moves to 3 and the
// closing text roll starts: TextRollLine and the caption line both $F071,
// TextRollPosition $DFFD, TextRollEnd $F3E7, step +1 and level $3F (the
// caption update clamps it to 31: full brightness at once), and the caption
// attribute's bytes exchanged and ORed with $3080 (the roll's tile and
// attribute word: $0003 becomes $3380).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: none
// stated at: $81:D5AD block
// stated at: $81:D5B3 block
// stated at: $81:D5E9 block
// stated at: $81:D5E9 RTL
//
// precision: reconstructed
//
//   $81:D5AD  BB           TYX
//   $81:D5AE  DE 75 13     DEC $1375,X
//   $81:D5B1  10 36        BPL $D5E9
//   $81:D5B3  FE 29 10     INC $1029,X
//   $81:D5B6  A9 71 F0     LDA #$F071
//   $81:D5B9  8F 6B 37 7F  STA $7F:376B
//   $81:D5BD  8F B5 36 7F  STA $7F:36B5
//   $81:D5C1  A9 FD DF     LDA #$DFFD
//   $81:D5C4  8F 6D 37 7F  STA $7F:376D
//   $81:D5C8  A9 E7 F3     LDA #$F3E7
//   $81:D5CB  8F 6F 37 7F  STA $7F:376F
//   $81:D5CF  A9 01 00     LDA #$0001
//   $81:D5D2  8F B9 36 7F  STA $7F:36B9
//   $81:D5D6  A9 3F 00     LDA #$003F
//   $81:D5D9  8F B7 36 7F  STA $7F:36B7
//   $81:D5DD  AF BB 36 7F  LDA $7F:36BB
//   $81:D5E1  EB           XBA
//   $81:D5E2  09 80 30     ORA #$3080
//   $81:D5E5  8F BB 36 7F  STA $7F:36BB
//   $81:D5E9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D5AD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D5AD_M0X0", 0x81D5AD);

    KIT_BLOCK(0x81D5AD, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                         // $81:D5AD  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                           // $81:D5AE  DEC $1375,X
    if (kit_branch(cpu, 0x81D5AD, !cpu->flag_n)) goto block_D5E9;     // $81:D5B1  BPL $D5E9

    KIT_BLOCK(0x81D5B3, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x8F, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0xAF, 0xEB, 0x09, 0x8F}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                 // $81:D5B3  INC $1029,X
    kit_lda16<kNoFlags>(cpu, 0xF071);                                 // $81:D5B6  LDA #$F071
    kit_wr16(cpu, kit_long(cpu, 0x7F376B), cpu->a);                   // $81:D5B9  STA $7F:376B
    kit_wr16(cpu, kit_long(cpu, 0x7F36B5), cpu->a);                   // $81:D5BD  STA $7F:36B5
    kit_lda16<kNoFlags>(cpu, 0xDFFD);                                 // $81:D5C1  LDA #$DFFD
    kit_wr16(cpu, kit_long(cpu, 0x7F376D), cpu->a);                   // $81:D5C4  STA $7F:376D
    kit_lda16<kNoFlags>(cpu, 0xF3E7);                                 // $81:D5C8  LDA #$F3E7
    kit_wr16(cpu, kit_long(cpu, 0x7F376F), cpu->a);                   // $81:D5CB  STA $7F:376F
    kit_lda16<kNoFlags>(cpu, 0x0001);                                 // $81:D5CF  LDA #$0001
    kit_wr16(cpu, kit_long(cpu, 0x7F36B9), cpu->a);                   // $81:D5D2  STA $7F:36B9
    kit_lda16<kNoFlags>(cpu, 0x003F);                                 // $81:D5D6  LDA #$003F
    kit_wr16(cpu, kit_long(cpu, 0x7F36B7), cpu->a);                   // $81:D5D9  STA $7F:36B7
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36BB))); // $81:D5DD  LDA $7F:36BB
    kit_xba<kNoFlags>(cpu);                                           // $81:D5E1  XBA
    kit_ora16(cpu, 0x3080);                                           // $81:D5E2  ORA #$3080
    kit_wr16(cpu, kit_long(cpu, 0x7F36BB), cpu->a);                   // $81:D5E5  STA $7F:36BB

block_D5E9:
    KIT_BLOCK(0x81D5E9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D5E9);                                                // $81:D5E9  RTL
}
