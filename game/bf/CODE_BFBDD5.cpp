// Press stamp: on a new Y press (bit 14 of DP $80) the hero's press stamp
// $16A1,Y = FrameCounter. Returns X = DP $82, Y = DP $84, A = the stamp or
// 0 without one.
//
// Bytes reconstructed from the routine's steps; the returns
// at $BF:BDE0 and $BF:BDE6 and the block at $BF:BDE1 fix their lengths.
//
// free bytes: $BF:BDD5 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:BDD7 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:BDD9 $80 direct page, not absolute $0080 (shortest)
// free bytes: $BF:BDE1 $28 direct page, not absolute $0028 (shortest)
// stated at: $BF:BDE0 RTS
// stated at: $BF:BDE1 block
// stated at: $BF:BDE6 RTS
//
// precision: reconstructed
//
//   $BF:BDD5  A6 82        LDX $82
//   $BF:BDD7  A4 84        LDY $84
//   $BF:BDD9  A5 80        LDA $80
//   $BF:BDDB  29 00 40     AND #$4000
//   $BF:BDDE  D0 01        BNE $BDE1
//   $BF:BDE0  60           RTS
//   $BF:BDE1  A5 28        LDA $28
//   $BF:BDE3  99 A1 16     STA $16A1,Y
//   $BF:BDE6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBDD5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBDD5_M0X0", 0xBFBDD5);

    KIT_BLOCK(0xBFBDD5, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xA5, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBDD5, 0x82))); // $BF:BDD5  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBDD5, 0x84))); // $BF:BDD7  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBDD5, 0x80))); // $BF:BDD9  LDA $80
    kit_and16(cpu, 0x4000);                                              // $BF:BDDB  AND #$4000
    if (kit_branch(cpu, 0xBFBDD5, !cpu->flag_z)) goto block_BDE1;        // $BF:BDDE  BNE $BDE1

    KIT_BLOCK(0xBFBDE0, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBDE0);                                                   // $BF:BDE0  RTS

block_BDE1:
    KIT_BLOCK(0xBFBDE1, kit_cycles(kW16, kW16, {0xA5, 0x99, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBDE1, 0x28)));        // $BF:BDE1  LDA $28
    kit_wr16(cpu, kit_abs_y(cpu, 0x16A1), cpu->a);                       // $BF:BDE3  STA $16A1,Y
    KIT_RTS(0xBFBDE6);                                                   // $BF:BDE6  RTS
}
