// Return state of a side trip: holds SpritePassFlags at 3 while the screen
// fades out; in the first frame in which the brightness bits of
// InidispShadow are 0 it puts back the saved banana count ($0559) as
// BananaCount and the shown count $0529, rebuilds the HUD digits
// (CODE_B8994E), takes bit 0 of GameStateFlags from the saved $055B (the
// other bits keep their values), and jumps to Level_HandleExit, whose RTL
// ends the state. Entered by the hero state dispatcher's tail jump.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9F22-$9F50, the stated end of $BF:9EAC-$9F50, up to the next label CODE_BF9F51
// free bytes: $BF:9F2B AND #$000F for "the low four bits of InidispShadow" (mnemonic)
//
// precision: reconstructed
//
//   $BF:9F22  A9 03 00     LDA #$0003
//   $BF:9F25  8D 29 19     STA $1929
//   $BF:9F28  AD 1A 05     LDA $051A
//   $BF:9F2B  29 0F 00     AND #$000F
//   $BF:9F2E  F0 01        BEQ $9F31
//   $BF:9F30  6B           RTL
//   $BF:9F31  AD 59 05     LDA $0559
//   $BF:9F34  8D 7B 05     STA $057B
//   $BF:9F37  8D 29 05     STA $0529
//   $BF:9F3A  22 4E 99 B8  JSL $B8:994E
//   $BF:9F3E  AD 5B 05     LDA $055B
//   $BF:9F41  4D 79 05     EOR $0579
//   $BF:9F44  29 01 00     AND #$0001
//   $BF:9F47  4D 79 05     EOR $0579
//   $BF:9F4A  8D 79 05     STA $0579
//   $BF:9F4D  5C 83 83 B8  JML $B8:8383
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9F22_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9F22_M0X0", 0xBF9F22);

    KIT_BLOCK(0xBF9F22, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                              // $BF:9F22  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                   // $BF:9F25  STA $1929
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A))); // $BF:9F28  LDA $051A
    kit_and16(cpu, 0x000F);                                        // $BF:9F2B  AND #$000F
    if (kit_branch(cpu, 0xBF9F22, cpu->flag_z)) goto block_9F31;   // $BF:9F2E  BEQ $9F31

    KIT_BLOCK(0xBF9F30, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9F30);                                             // $BF:9F30  RTL

block_9F31:
    KIT_BLOCK(0xBF9F31, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0559)));           // $BF:9F31  LDA $0559
    kit_wr16(cpu, kit_abs(cpu, 0x057B), cpu->a);                   // $BF:9F34  STA $057B
    kit_wr16(cpu, kit_abs(cpu, 0x0529), cpu->a);                   // $BF:9F37  STA $0529
    KIT_JSL(lbl::CODE_B8994E, 0xBF9F3A);                           // $BF:9F3A  JSL $B8:994E

    KIT_BLOCK(0xBF9F3E, kit_cycles(kW16, kW16, {0xAD, 0x4D, 0x29, 0x4D, 0x8D, 0x5C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x055B))); // $BF:9F3E  LDA $055B
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579))); // $BF:9F41  EOR $0579
    kit_and16<kNoFlags>(cpu, 0x0001);                              // $BF:9F44  AND #$0001
    kit_eor16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));           // $BF:9F47  EOR $0579
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                   // $BF:9F4A  STA $0579
    KIT_JML(lbl::Level_HandleExit, 0xBF9F4D);                      // $BF:9F4D  JML $B8:8383
}
