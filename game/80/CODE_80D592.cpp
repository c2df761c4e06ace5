// Second half of the picture screen's set-up, reached only by the fall-through
// from CODE_80D4C5 with X = 0 and Y = $00E0: builds the HDMA table of
// channel 1 at $0687 (PictureScrollTable, the ScrollLineTable of the
// picture screen's frame routine): 224 entries of a line count $01 and the
// BG1VOFS word 224 - k, then a zero word at $0927. Reads TIMEUP to drop a
// pending timer flag, OAMADDH = $80, MEMSEL = $01 (fast ROM), FrameCounter
// = 0, and jumps to CODE_80C1C9 with A = $DAE5, the new screen's frame
// routine; it never returns.
//
// Bytes reconstructed from the routine's steps; the block starts $D592 and
// $D5A5, the jump at $D5BE and the HDMA table of channel 3 at $D5C1, right
// after the jump, fix the instruction lengths (the word Y is stored by TYA
// and an indexed STA, since STY has no absolute indexed form).
//
// free bytes: $80:D5B9 $28 direct page, not absolute $0028 (shortest)
// stated at: $80:D5A5 block
// stated at: $80:D5BE JMP CODE_80C1C9
//
// precision: reconstructed
//
//   $80:D592  A9 01 00     LDA #$0001
//   $80:D595  9D 87 06     STA $0687,X
//   $80:D598  98           TYA
//   $80:D599  9D 88 06     STA $0688,X
//   $80:D59C  88           DEY
//   $80:D59D  E8           INX
//   $80:D59E  E8           INX
//   $80:D59F  E8           INX
//   $80:D5A0  E0 A0 02     CPX #$02A0
//   $80:D5A3  D0 ED        BNE $D592
//   $80:D5A5  9E 87 06     STZ $0687,X
//   $80:D5A8  E2 20        SEP #$20
//   $80:D5AA  AD 11 42     LDA $4211
//   $80:D5AD  A9 80        LDA #$80
//   $80:D5AF  8D 03 21     STA $2103
//   $80:D5B2  A9 01        LDA #$01
//   $80:D5B4  8D 0D 42     STA $420D
//   $80:D5B7  C2 20        REP #$20
//   $80:D5B9  64 28        STZ $28
//   $80:D5BB  A9 E5 DA     LDA #$DAE5
//   $80:D5BE  4C C9 C1     JMP $C1C9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80D592_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80D592_M0X0", 0x80D592);

block_D592:
    KIT_BLOCK(0x80D592, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x98, 0x9D, 0x88, 0xE8, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                             // $80:D592  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x0687), cpu->a);                // $80:D595  STA $0687,X
    kit_tya16<kNoFlags>(cpu);                                     // $80:D598  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0688), cpu->a);                // $80:D599  STA $0688,X
    kit_dey16<kNoFlags>(cpu);                                     // $80:D59C  DEY
    kit_inx16<kNoFlags>(cpu);                                     // $80:D59D  INX
    kit_inx16<kNoFlags>(cpu);                                     // $80:D59E  INX
    kit_inx16<kNoFlags>(cpu);                                     // $80:D59F  INX
    kit_cpx16(cpu, 0x02A0);                                       // $80:D5A0  CPX #$02A0
    if (kit_branch(cpu, 0x80D592, !cpu->flag_z)) goto block_D592; // $80:D5A3  BNE $D592

    KIT_BLOCK(0x80D5A5, kit_cycles(kW16, kW16, {0x9E, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x64, 0xA9, 0x4C}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0687), 0);                     // $80:D5A5  STZ $0687,X
    kit_sep(cpu, 0x20);                                           // $80:D5A8  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211)));  // $80:D5AA  LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                                // $80:D5AD  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                   // $80:D5AF  STA $2103
    kit_lda8(cpu, 0x01);                                          // $80:D5B2  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                   // $80:D5B4  STA $420D
    kit_rep(cpu, 0x20);                                           // $80:D5B7  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0x80D5A5, 0x28), 0);              // $80:D5B9  STZ $28
    kit_lda16(cpu, 0xDAE5);                                       // $80:D5BB  LDA #$DAE5
    KIT_JMP(lbl::CODE_80C1C9, 0x80D5BE);                          // $80:D5BE  JMP $C1C9
}
