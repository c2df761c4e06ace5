// End of the level start, entered by continuation from both level-load
// chains (CODE_8082FE, CODE_808341) in the frame of the game-flow step that
// called them:
//   1. GameStateFlags loses bit 6;
//   2. DrawListLimit = 44, or 28 in SceneMode 3 with LevelFlags bit 10 clear;
//   3. the light gimmick or extra sprite (CODE_808447);
//   4. both heroes' gravity words ($16F9, $16FB) = $FF90;
//   5. SlopeClassLimit = 5 in SceneMode 8 and 10, else 6;
//   6. the word $051A = $0300 (brightness 0, fade-in pending with period 3);
//   7. OamWritePointer = $0200 and every OAM entry hidden (CODE_80A203);
//   8. the level view (CODE_809E1E), then the object scanner (CODE_BDFDBD);
//   9. the lives display (CODE_B6A804), except on entrance 94;
//  10. except on entrance 52: when the level of EntranceNumber equals the
//      level of the saved-placement entrance $0537 (LevelEntranceTable, through
//      CODE_BCBAAD; DP $4C holds the first), $0537 = 0 and the saved
//      placement bits are restored (CODE_BCBBCF);
//  11. continues into the sequence advance CODE_8081D1, whose RTS returns
//      to the game-flow step.
//
// Bytes reconstructed from the routine's steps; the continuation into
// CODE_8081D1, which lies before the routine, is a JMP. The calls of the
// level view and of the placement-bit restore are stated at $80:840D and
// $80:843A, two bytes before the steps' plainest forms put them: step 6's
// X = 6 is an INX from the 5 loaded before the tests. They end six bytes
// before CODE_808447.
// free bytes: $80:83D7 AND #$0400 for "bit 10 of LevelFlags is clear" (mnemonic)
// free bytes: $80:83FC INX for X = 6, not LDX #$0006: the stated call addresses leave two bytes fewer (stated)
// free bytes: $80:8426 the entrance already in A from the compare with 52 passed to CODE_BCBAAD (shortest)
// free bytes: $80:843E JMP $81D1 for the continuation (shortest)
//
// stated at: $80:840D JSR CODE_809E1E
// stated at: $80:843A JSL CODE_BCBBCF
//
// precision: reconstructed
//
//   $80:83BF  AD 79 05     LDA $0579
//   $80:83C2  29 BF FF     AND #$FFBF
//   $80:83C5  8D 79 05     STA $0579
//   $80:83C8  A9 2C 00     LDA #$002C
//   $80:83CB  85 3C        STA $3C
//   $80:83CD  A5 32        LDA $32
//   $80:83CF  C9 03 00     CMP #$0003
//   $80:83D2  D0 0D        BNE $83E1
//   $80:83D4  AD 15 1E     LDA $1E15
//   $80:83D7  29 00 04     AND #$0400
//   $80:83DA  D0 05        BNE $83E1
//   $80:83DC  A9 1C 00     LDA #$001C
//   $80:83DF  85 3C        STA $3C
//   $80:83E1  20 47 84     JSR $8447
//   $80:83E4  A9 90 FF     LDA #$FF90
//   $80:83E7  8D F9 16     STA $16F9
//   $80:83EA  8D FB 16     STA $16FB
//   $80:83ED  A2 05 00     LDX #$0005
//   $80:83F0  A5 32        LDA $32
//   $80:83F2  C9 08 00     CMP #$0008
//   $80:83F5  F0 06        BEQ $83FD
//   $80:83F7  C9 0A 00     CMP #$000A
//   $80:83FA  F0 01        BEQ $83FD
//   $80:83FC  E8           INX
//   $80:83FD  86 F3        STX $F3
//   $80:83FF  A9 00 03     LDA #$0300
//   $80:8402  8D 1A 05     STA $051A
//   $80:8405  A9 00 02     LDA #$0200
//   $80:8408  85 8E        STA $8E
//   $80:840A  20 03 A2     JSR $A203
//   $80:840D  20 1E 9E     JSR $9E1E
//   $80:8410  22 BD FD BD  JSL $BD:FDBD
//   $80:8414  A5 3E        LDA $3E
//   $80:8416  C9 5E 00     CMP #$005E
//   $80:8419  F0 04        BEQ $841F
//   $80:841B  22 04 A8 B6  JSL $B6:A804
//   $80:841F  A5 3E        LDA $3E
//   $80:8421  C9 34 00     CMP #$0034
//   $80:8424  F0 18        BEQ $843E
//   $80:8426  22 AD BA BC  JSL $BC:BAAD
//   $80:842A  85 4C        STA $4C
//   $80:842C  AD 37 05     LDA $0537
//   $80:842F  22 AD BA BC  JSL $BC:BAAD
//   $80:8433  C5 4C        CMP $4C
//   $80:8435  D0 07        BNE $843E
//   $80:8437  9C 37 05     STZ $0537
//   $80:843A  22 CF BB BC  JSL $BC:BBCF
//   $80:843E  4C D1 81     JMP $81D1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8083BF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8083BF_M0X0", 0x8083BF);

    KIT_BLOCK(0x8083BF, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D, 0xA9, 0x85, 0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:83BF  LDA $0579
    kit_and16<kNoFlags>(cpu, 0xFFBF);                                    // $80:83C2  AND #$FFBF
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $80:83C5  STA $0579
    kit_lda16<kNoFlags>(cpu, 0x002C);                                    // $80:83C8  LDA #$002C
    kit_wr16(cpu, kit_dp_c(cpu, 0x8083BF, 0x3C), cpu->a);                // $80:83CB  STA $3C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8083BF, 0x32))); // $80:83CD  LDA $32
    kit_cmp16(cpu, 0x0003);                                              // $80:83CF  CMP #$0003
    if (kit_branch(cpu, 0x8083BF, !cpu->flag_z)) goto block_83E1;        // $80:83D2  BNE $83E1

    KIT_BLOCK(0x8083D4, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $80:83D4  LDA $1E15
    kit_and16(cpu, 0x0400);                                              // $80:83D7  AND #$0400
    if (kit_branch(cpu, 0x8083D4, !cpu->flag_z)) goto block_83E1;        // $80:83DA  BNE $83E1

    KIT_BLOCK(0x8083DC, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16(cpu, 0x001C);                                              // $80:83DC  LDA #$001C
    kit_wr16(cpu, kit_dp_c(cpu, 0x8083DC, 0x3C), cpu->a);                // $80:83DF  STA $3C

block_83E1:
    KIT_BLOCK(0x8083E1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_808447, 0x8083E1);                                 // $80:83E1  JSR $8447

    KIT_BLOCK(0x8083E4, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0xA2, 0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0xFF90);                                    // $80:83E4  LDA #$FF90
    kit_wr16(cpu, kit_abs(cpu, 0x16F9), cpu->a);                         // $80:83E7  STA $16F9
    kit_wr16(cpu, kit_abs(cpu, 0x16FB), cpu->a);                         // $80:83EA  STA $16FB
    kit_ldx16<kNoFlags>(cpu, 0x0005);                                    // $80:83ED  LDX #$0005
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8083E4, 0x32))); // $80:83F0  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0008);                             // $80:83F2  CMP #$0008
    if (kit_branch(cpu, 0x8083E4, cpu->flag_z)) goto block_83FD;         // $80:83F5  BEQ $83FD

    KIT_BLOCK(0x8083F7, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000A);                             // $80:83F7  CMP #$000A
    if (kit_branch(cpu, 0x8083F7, cpu->flag_z)) goto block_83FD;         // $80:83FA  BEQ $83FD

    KIT_BLOCK(0x8083FC, kit_cycles(kW16, kW16, {0xE8}));
    kit_inx16<kNoFlags>(cpu);                                            // $80:83FC  INX

block_83FD:
    KIT_BLOCK(0x8083FD, kit_cycles(kW16, kW16, {0x86, 0xA9, 0x8D, 0xA9, 0x85, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x8083FD, 0xF3), cpu->x);                // $80:83FD  STX $F3
    kit_lda16<kNoFlags>(cpu, 0x0300);                                    // $80:83FF  LDA #$0300
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $80:8402  STA $051A
    kit_lda16(cpu, 0x0200);                                              // $80:8405  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0x8083FD, 0x8E), cpu->a);                // $80:8408  STA $8E
    KIT_JSR(lbl::CODE_80A203, 0x80840A);                                 // $80:840A  JSR $A203

    KIT_BLOCK(0x80840D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809E1E, 0x80840D);                                 // $80:840D  JSR $9E1E

    KIT_BLOCK(0x808410, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDFDBD, 0x808410);                                 // $80:8410  JSL $BD:FDBD

    KIT_BLOCK(0x808414, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808414, 0x3E))); // $80:8414  LDA $3E
    kit_cmp16(cpu, 0x005E);                                              // $80:8416  CMP #$005E
    if (kit_branch(cpu, 0x808414, cpu->flag_z)) goto block_841F;         // $80:8419  BEQ $841F

    KIT_BLOCK(0x80841B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6A804, 0x80841B);                                 // $80:841B  JSL $B6:A804

block_841F:
    KIT_BLOCK(0x80841F, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80841F, 0x3E))); // $80:841F  LDA $3E
    kit_cmp16(cpu, 0x0034);                                              // $80:8421  CMP #$0034
    if (kit_branch(cpu, 0x80841F, cpu->flag_z)) goto block_843E;         // $80:8424  BEQ $843E

    KIT_BLOCK(0x808426, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBAAD, 0x808426);                                 // $80:8426  JSL $BC:BAAD

    KIT_BLOCK(0x80842A, kit_cycles(kW16, kW16, {0x85, 0xAD, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80842A, 0x4C), cpu->a);                // $80:842A  STA $4C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0537)));                 // $80:842C  LDA $0537
    KIT_JSL(lbl::CODE_BCBAAD, 0x80842F);                                 // $80:842F  JSL $BC:BAAD

    KIT_BLOCK(0x808433, kit_cycles(kW16, kW16, {0xC5, 0xD0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808433, 0x4C)));        // $80:8433  CMP $4C
    if (kit_branch(cpu, 0x808433, !cpu->flag_z)) goto block_843E;        // $80:8435  BNE $843E

    KIT_BLOCK(0x808437, kit_cycles(kW16, kW16, {0x9C, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x0537), 0);                              // $80:8437  STZ $0537
    KIT_JSL(lbl::CODE_BCBBCF, 0x80843A);                                 // $80:843A  JSL $BC:BBCF

block_843E:
    KIT_BLOCK(0x80843E, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_8081D1, 0x80843E);                                 // $80:843E  JMP $81D1
}
