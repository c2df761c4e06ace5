// On a new Y press (bit 14 of dp $80) with no held sprite ($16F5 = 0) the
// Y-action sub-state $16E5 goes back to 0.
//
// Bytes reconstructed from the routine's steps; its block addresses and block
// cycle counts fix them.
//
// free bytes: $BF:BD3A $80 direct page, not absolute $0080 (shortest)
// free bytes: $BF:BD41 $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:BD3A block
// stated at: $BF:BD41 block
// stated at: $BF:BD48 block
// stated at: $BF:BD4E block
//
// precision: reconstructed
//
//   $BF:BD3A  A5 80        LDA $80  // cycles 9
//   $BF:BD3C  29 00 40     AND #$4000
//   $BF:BD3F  F0 0D        BEQ $BD4E
//   $BF:BD41  A4 84        LDY $84  // cycles 11
//   $BF:BD43  B9 F5 16     LDA $16F5,Y
//   $BF:BD46  D0 06        BNE $BD4E
//   $BF:BD48  A9 00 00     LDA #$0000  // cycles 9
//   $BF:BD4B  99 E5 16     STA $16E5,Y
//   $BF:BD4E  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBD3A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBD3A_M0X0", 0xBFBD3A);

    KIT_BLOCK(0xBFBD3A, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBD3A, 0x80))); // $BF:BD3A  LDA $80
    kit_and16(cpu, 0x4000);                                              // $BF:BD3C  AND #$4000
    if (kit_branch(cpu, 0xBFBD3A, cpu->flag_z)) goto block_BD4E;         // $BF:BD3F  BEQ $BD4E

    KIT_BLOCK(0xBFBD41, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBD41, 0x84))); // $BF:BD41  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBD41, 0x16F5)));  // $BF:BD43  LDA $16F5,Y
    if (kit_branch(cpu, 0xBFBD41, !cpu->flag_z)) goto block_BD4E;        // $BF:BD46  BNE $BD4E

    KIT_BLOCK(0xBFBD48, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16(cpu, 0x0000);                                              // $BF:BD48  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $BF:BD4B  STA $16E5,Y

block_BD4E:
    KIT_BLOCK(0xBFBD4E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBD4E);                                                   // $BF:BD4E  RTS
}
