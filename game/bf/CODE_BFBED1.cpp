// Y-held stamp: $169D,Y = FrameCounter on every call, and the press stamp
// $16A1,Y = FrameCounter on a new Y press (bit 14 of DP $80). Returns
// X = DP $82, Y = DP $84, A = the stamp or 0 without a new press.
//
// Bytes reconstructed from the routine's steps; the returns
// at $BF:BEE1 and $BF:BEE7 and the block at $BF:BEE2 fix their lengths.
//
// free bytes: $BF:BED1 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:BED3 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:BED5 $BF:BEE2 $28 direct page, not absolute $0028 (shortest)
// free bytes: $BF:BEDA $80 direct page, not absolute $0080 (shortest)
// stated at: $BF:BEE1 RTS
// stated at: $BF:BEE2 block
// stated at: $BF:BEE7 RTS
//
// precision: reconstructed
//
//   $BF:BED1  A4 84        LDY $84
//   $BF:BED3  A6 82        LDX $82
//   $BF:BED5  A5 28        LDA $28
//   $BF:BED7  99 9D 16     STA $169D,Y
//   $BF:BEDA  A5 80        LDA $80
//   $BF:BEDC  29 00 40     AND #$4000
//   $BF:BEDF  D0 01        BNE $BEE2
//   $BF:BEE1  60           RTS
//   $BF:BEE2  A5 28        LDA $28
//   $BF:BEE4  99 A1 16     STA $16A1,Y
//   $BF:BEE7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBED1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBED1_M0X0", 0xBFBED1);

    KIT_BLOCK(0xBFBED1, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0xA5, 0x99, 0xA5, 0x29, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBED1, 0x84))); // $BF:BED1  LDY $84
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBED1, 0x82))); // $BF:BED3  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBED1, 0x28))); // $BF:BED5  LDA $28
    kit_wr16(cpu, kit_abs_y(cpu, 0x169D), cpu->a);                       // $BF:BED7  STA $169D,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBED1, 0x80))); // $BF:BEDA  LDA $80
    kit_and16(cpu, 0x4000);                                              // $BF:BEDC  AND #$4000
    if (kit_branch(cpu, 0xBFBED1, !cpu->flag_z)) goto block_BEE2;        // $BF:BEDF  BNE $BEE2

    KIT_BLOCK(0xBFBEE1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBEE1);                                                   // $BF:BEE1  RTS

block_BEE2:
    KIT_BLOCK(0xBFBEE2, kit_cycles(kW16, kW16, {0xA5, 0x99, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBEE2, 0x28)));        // $BF:BEE2  LDA $28
    kit_wr16(cpu, kit_abs_y(cpu, 0x16A1), cpu->a);                       // $BF:BEE4  STA $16A1,Y
    KIT_RTS(0xBFBEE7);                                                   // $BF:BEE7  RTS
}
