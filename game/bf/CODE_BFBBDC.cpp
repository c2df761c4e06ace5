// Push speed from the held Up and Down buttons (dp $7E): $0280 with Up held
// (with or without Down), $0100 with Down alone, $0200 with neither; X and
// Y are not touched.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:BBDC $7E direct page, not absolute $007E (shortest)
// stated at: $BF:BBDC block
// stated at: $BF:BBE3 block
// stated at: $BF:BBE7 block
// stated at: $BF:BBEC block
// stated at: $BF:BBF0 block
//
// precision: reconstructed
//
//   $BF:BBDC  A5 7E        LDA $7E
//   $BF:BBDE  29 00 0C     AND #$0C00
//   $BF:BBE1  D0 04        BNE $BBE7
//   $BF:BBE3  A9 00 02     LDA #$0200
//   $BF:BBE6  60           RTS
//   $BF:BBE7  29 00 08     AND #$0800
//   $BF:BBEA  D0 04        BNE $BBF0
//   $BF:BBEC  A9 00 01     LDA #$0100
//   $BF:BBEF  60           RTS
//   $BF:BBF0  A9 80 02     LDA #$0280
//   $BF:BBF3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBBDC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBBDC_M0X0", 0xBFBBDC);

    KIT_BLOCK(0xBFBBDC, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBBDC, 0x7E))); // $BF:BBDC  LDA $7E
    kit_and16<kFlagZ>(cpu, 0x0C00);                                      // $BF:BBDE  AND #$0C00
    if (kit_branch(cpu, 0xBFBBDC, !cpu->flag_z)) goto block_BBE7;        // $BF:BBE1  BNE $BBE7

    KIT_BLOCK(0xBFBBE3, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0200);                                              // $BF:BBE3  LDA #$0200
    KIT_RTS(0xBFBBE6);                                                   // $BF:BBE6  RTS

block_BBE7:
    KIT_BLOCK(0xBFBBE7, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16<kFlagZ>(cpu, 0x0800);                                      // $BF:BBE7  AND #$0800
    if (kit_branch(cpu, 0xBFBBE7, !cpu->flag_z)) goto block_BBF0;        // $BF:BBEA  BNE $BBF0

    KIT_BLOCK(0xBFBBEC, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0100);                                              // $BF:BBEC  LDA #$0100
    KIT_RTS(0xBFBBEF);                                                   // $BF:BBEF  RTS

block_BBF0:
    KIT_BLOCK(0xBFBBF0, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0280);                                              // $BF:BBF0  LDA #$0280
    KIT_RTS(0xBFBBF3);                                                   // $BF:BBF3  RTS
}
