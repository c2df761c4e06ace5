// Leaves a screen by the entrance's map: FrameCounter = 0, the next-level-
// start mark $0527 = 1, display off (CODE_80C955), copies the path-buffer
// byte $7E:FAFD to $7E:FBE6, then looks the entrance up in the map-screen
// table $BC:F44B (the word at $BC:F44B + EntranceNumber, low byte kept): a
// non-zero map screen goes to the map set-up CODE_80E225 with that number in
// A, a zero one back to ReturnEntranceNumber through the screen switch
// CODE_80806F. Both jumps hand the entry frame over.
//
// Bytes reconstructed from the routine's steps; its block addresses
// ($80:E1F8, the call at $80:E200, $80:E203, $80:E21E) fix the lengths.
// One byte of the stretch $80:E20F-$80:E21D is not fixed by them: the
// jump to the map set-up is taken here as a long jump (JML), so that
// nothing after the display-off call depends on the data bank.
//
// free bytes: $80:E1F8 $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:E20F $80:E220 $3E direct page, not absolute $003E (shortest)
// free bytes: $80:E21E $40 direct page, not absolute $0040 (shortest)
// stated at: $80:E200 JSR CODE_80C955
// stated at: $80:E203 block
// stated at: $80:E21E block
//
// precision: reconstructed
//
//   $80:E1F8  64 28        STZ $28
//   $80:E1FA  A9 01 00     LDA #$0001
//   $80:E1FD  8D 27 05     STA $0527
//   $80:E200  20 55 C9     JSR $C955
//   $80:E203  E2 20        SEP #$20
//   $80:E205  AF FD FA 7E  LDA $7E:FAFD
//   $80:E209  8F E6 FB 7E  STA $7E:FBE6
//   $80:E20D  C2 20        REP #$20
//   $80:E20F  A6 3E        LDX $3E
//   $80:E211  BF 4B F4 BC  LDA $BC:F44B,X
//   $80:E215  29 FF 00     AND #$00FF
//   $80:E218  F0 04        BEQ $E21E
//   $80:E21A  5C 25 E2 80  JML $80:E225
//   $80:E21E  A5 40        LDA $40
//   $80:E220  85 3E        STA $3E
//   $80:E222  4C 6F 80     JMP $806F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80E1F8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80E1F8_M0X0", 0x80E1F8);

    KIT_BLOCK(0x80E1F8, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x8D, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E1F8, 0x28), 0);                     // $80:E1F8  STZ $28
    kit_lda16(cpu, 0x0001);                                              // $80:E1FA  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x0527), cpu->a);                         // $80:E1FD  STA $0527
    KIT_JSR(lbl::CODE_80C955, 0x80E200);                                 // $80:E200  JSR $C955

    KIT_BLOCK(0x80E203, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAF, 0x8F, 0xC2}) + kit_cycles(kW16, kW16, {0xA6, 0xBF, 0x29, 0xF0}));
    kit_sep(cpu, 0x20);                                                  // $80:E203  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_long(cpu, 0x7EFAFD)));                // $80:E205  LDA $7E:FAFD
    kit_wr8(cpu, kit_long(cpu, 0x7EFBE6), cpu->a);                       // $80:E209  STA $7E:FBE6
    kit_rep(cpu, 0x20);                                                  // $80:E20D  REP #$20
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E203, 0x3E))); // $80:E20F  LDX $3E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF44B)));  // $80:E211  LDA $BC:F44B,X
    kit_and16(cpu, 0x00FF);                                              // $80:E215  AND #$00FF
    if (kit_branch(cpu, 0x80E203, cpu->flag_z)) goto block_E21E;         // $80:E218  BEQ $E21E

    KIT_BLOCK(0x80E21A, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_80E225, 0x80E21A);                                 // $80:E21A  JML $80:E225

block_E21E:
    KIT_BLOCK(0x80E21E, kit_cycles(kW16, kW16, {0xA5, 0x85, 0x4C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E21E, 0x40)));        // $80:E21E  LDA $40
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E21E, 0x3E), cpu->a);                // $80:E220  STA $3E
    KIT_JMP(lbl::CODE_80806F, 0x80E222);                                 // $80:E222  JMP $806F
}
