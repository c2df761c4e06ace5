// Leave state of a side trip: holds SpritePassFlags at $11 while the screen
// fades out; in the first frame in which the brightness bits of
// InidispShadow are 0 it records the return entrance (CODE_BF9EF8), saves
// the active hero's riding words ($0516 to $0561, $0512,Y to $055F), the
// banana count ($0559) and GameStateFlags ($055B), clears bit 0 of
// GameStateFlags, clears the words $0529, BananaCount, $052B, $052D and
// SpritePassFlags in that order, and jumps to Level_HandleExit, whose RTL
// ends the state. Entered by the hero state dispatcher's tail jump.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9EAC-$9EF7, up to the next label CODE_BF9EF8 (the stated $BF:9EAC-$9F50 in its stated order)
// gap: $BF:9EF5-$9EF7 before the next label: bytes the steps' forms leave over, not known
// free bytes: $BF:9EB5 AND #$000F for "the low four bits of InidispShadow" (mnemonic)
//
// precision: reconstructed
//
//   $BF:9EAC  A9 11 00     LDA #$0011
//   $BF:9EAF  8D 29 19     STA $1929
//   $BF:9EB2  AD 1A 05     LDA $051A
//   $BF:9EB5  29 0F 00     AND #$000F
//   $BF:9EB8  F0 01        BEQ $9EBB
//   $BF:9EBA  6B           RTL
//   $BF:9EBB  20 F8 9E     JSR $9EF8
//   $BF:9EBE  22 9C 9B 80  JSL $80:9B9C
//   $BF:9EC2  88           DEY
//   $BF:9EC3  88           DEY
//   $BF:9EC4  AD 16 05     LDA $0516
//   $BF:9EC7  8D 61 05     STA $0561
//   $BF:9ECA  B9 12 05     LDA $0512,Y
//   $BF:9ECD  8D 5F 05     STA $055F
//   $BF:9ED0  AD 7B 05     LDA $057B
//   $BF:9ED3  8D 59 05     STA $0559
//   $BF:9ED6  AD 79 05     LDA $0579
//   $BF:9ED9  8D 5B 05     STA $055B
//   $BF:9EDC  29 FE FF     AND #$FFFE
//   $BF:9EDF  8D 79 05     STA $0579
//   $BF:9EE2  9C 29 05     STZ $0529
//   $BF:9EE5  9C 7B 05     STZ $057B
//   $BF:9EE8  9C 2B 05     STZ $052B
//   $BF:9EEB  9C 2D 05     STZ $052D
//   $BF:9EEE  9C 29 19     STZ $1929
//   $BF:9EF1  5C 83 83 B8  JML $B8:8383
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9EAC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9EAC_M0X0", 0xBF9EAC);

    KIT_BLOCK(0xBF9EAC, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0011);                                    // $BF:9EAC  LDA #$0011
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:9EAF  STA $1929
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));       // $BF:9EB2  LDA $051A
    kit_and16(cpu, 0x000F);                                              // $BF:9EB5  AND #$000F
    if (kit_branch(cpu, 0xBF9EAC, cpu->flag_z)) goto block_9EBB;         // $BF:9EB8  BEQ $9EBB

    KIT_BLOCK(0xBF9EBA, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9EBA);                                                   // $BF:9EBA  RTL

block_9EBB:
    KIT_BLOCK(0xBF9EBB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF9EF8, 0xBF9EBB);                                 // $BF:9EBB  JSR $9EF8

    KIT_BLOCK(0xBF9EBE, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBF9EBE);                   // $BF:9EBE  JSL $80:9B9C

    KIT_BLOCK(0xBF9EC2, kit_cycles(kW16, kW16, {0x88, 0x88, 0xAD, 0x8D, 0xB9, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0x29, 0x8D, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x5C}));
    kit_dey16<kNoFlags>(cpu);                                            // $BF:9EC2  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:9EC3  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0516)));       // $BF:9EC4  LDA $0516
    kit_wr16(cpu, kit_abs(cpu, 0x0561), cpu->a);                         // $BF:9EC7  STA $0561
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9EC2, 0x0512))); // $BF:9ECA  LDA $0512,Y
    kit_wr16(cpu, kit_abs(cpu, 0x055F), cpu->a);                         // $BF:9ECD  STA $055F
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057B)));       // $BF:9ED0  LDA $057B
    kit_wr16(cpu, kit_abs(cpu, 0x0559), cpu->a);                         // $BF:9ED3  STA $0559
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:9ED6  LDA $0579
    kit_wr16(cpu, kit_abs(cpu, 0x055B), cpu->a);                         // $BF:9ED9  STA $055B
    kit_and16(cpu, 0xFFFE);                                              // $BF:9EDC  AND #$FFFE
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:9EDF  STA $0579
    kit_wr16(cpu, kit_abs(cpu, 0x0529), 0);                              // $BF:9EE2  STZ $0529
    kit_wr16(cpu, kit_abs(cpu, 0x057B), 0);                              // $BF:9EE5  STZ $057B
    kit_wr16(cpu, kit_abs(cpu, 0x052B), 0);                              // $BF:9EE8  STZ $052B
    kit_wr16(cpu, kit_abs(cpu, 0x052D), 0);                              // $BF:9EEB  STZ $052D
    kit_wr16(cpu, kit_abs(cpu, 0x1929), 0);                              // $BF:9EEE  STZ $1929
    KIT_JML(lbl::Level_HandleExit, 0xBF9EF1);                            // $BF:9EF1  JML $B8:8383
}
