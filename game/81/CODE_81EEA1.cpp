// Text roll of the minigame's closing screen (service 6, once per frame
// after the OAM pass): idle while the state word $7F:36B5 is 0; the request
// 1 sets the word to 2 and the roll's start (top line $EFDE, position
// $DFFD, end $F070, tile word $3380); any other value, and 1 after the
// start, runs one frame of the roll, `CODE_81EED0`, whose RTL ends both.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:EEA1-$EECF the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:EEA1  AF B5 36 7F  LDA $7F:36B5
//   $81:EEA5  D0 01        BNE $EEA8
//   $81:EEA7  6B           RTL
//   $81:EEA8  C9 01 00     CMP #$0001
//   $81:EEAB  D0 23        BNE $EED0
//   $81:EEAD  A9 02 00     LDA #$0002
//   $81:EEB0  8F B5 36 7F  STA $7F:36B5
//   $81:EEB4  A9 DE EF     LDA #$EFDE
//   $81:EEB7  8F 6B 37 7F  STA $7F:376B
//   $81:EEBB  A9 FD DF     LDA #$DFFD
//   $81:EEBE  8F 6D 37 7F  STA $7F:376D
//   $81:EEC2  A9 70 F0     LDA #$F070
//   $81:EEC5  8F 6F 37 7F  STA $7F:376F
//   $81:EEC9  A9 80 33     LDA #$3380
//   $81:EECC  8F BB 36 7F  STA $7F:36BB
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81EEA1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81EEA1_M0X0", 0x81EEA1);

    KIT_BLOCK(0x81EEA1, kit_cycles(kW16, kW16, {0xAF, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36B5)));              // $81:EEA1  LDA $7F:36B5
    if (kit_branch(cpu, 0x81EEA1, !cpu->flag_z)) goto block_EEA8;        // $81:EEA5  BNE $EEA8

    KIT_BLOCK(0x81EEA7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81EEA7);                                                   // $81:EEA7  RTL

block_EEA8:
    KIT_BLOCK(0x81EEA8, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0001);                                              // $81:EEA8  CMP #$0001
    if (kit_branch(cpu, 0x81EEA8, !cpu->flag_z)) KIT_JMP(lbl::CODE_81EED0, 0x81EEAB); // $81:EEAB  BNE $EED0

    KIT_BLOCK(0x81EEAD, kit_cycles(kW16, kW16, {0xA9, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $81:EEAD  LDA #$0002
    kit_wr16(cpu, kit_long(cpu, 0x7F36B5), cpu->a);                      // $81:EEB0  STA $7F:36B5
    kit_lda16<kNoFlags>(cpu, 0xEFDE);                                    // $81:EEB4  LDA #$EFDE
    kit_wr16(cpu, kit_long(cpu, 0x7F376B), cpu->a);                      // $81:EEB7  STA $7F:376B
    kit_lda16<kNoFlags>(cpu, 0xDFFD);                                    // $81:EEBB  LDA #$DFFD
    kit_wr16(cpu, kit_long(cpu, 0x7F376D), cpu->a);                      // $81:EEBE  STA $7F:376D
    kit_lda16<kNoFlags>(cpu, 0xF070);                                    // $81:EEC2  LDA #$F070
    kit_wr16(cpu, kit_long(cpu, 0x7F376F), cpu->a);                      // $81:EEC5  STA $7F:376F
    kit_lda16(cpu, 0x3380);                                              // $81:EEC9  LDA #$3380
    kit_wr16(cpu, kit_long(cpu, 0x7F36BB), cpu->a);                      // $81:EECC  STA $7F:36BB
    KIT_JMP(lbl::CODE_81EED0, 0x81EECC);                                 // falls into $81:EED0
}
