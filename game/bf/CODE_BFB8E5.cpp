// B-press time record: on a frame in which B is newly pressed (bit 15 of dp
// $80) the hero's word $16A5 takes FrameCounter (dp $28); the jump action
// reads it for its 11-frame jump buffer.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:B8E5 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:B8E7 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:B8E9 $80 direct page, not absolute $0080 (shortest)
// free bytes: $BF:B8F1 $28 direct page, not absolute $0028 (shortest)
// stated at: $BF:B8E5 block
// stated at: $BF:B8F0 block
// stated at: $BF:B8F1 block
// stated at: $BF:B8F6 RTS
//
// precision: reconstructed
//
//   $BF:B8E5  A6 82        LDX $82
//   $BF:B8E7  A4 84        LDY $84
//   $BF:B8E9  A5 80        LDA $80
//   $BF:B8EB  29 00 80     AND #$8000
//   $BF:B8EE  D0 01        BNE $B8F1
//   $BF:B8F0  60           RTS
//   $BF:B8F1  A5 28        LDA $28
//   $BF:B8F3  99 A5 16     STA $16A5,Y
//   $BF:B8F6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB8E5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB8E5_M0X0", 0xBFB8E5);

    KIT_BLOCK(0xBFB8E5, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xA5, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB8E5, 0x82))); // $BF:B8E5  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB8E5, 0x84))); // $BF:B8E7  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB8E5, 0x80))); // $BF:B8E9  LDA $80
    kit_and16(cpu, 0x8000);                                              // $BF:B8EB  AND #$8000
    if (kit_branch(cpu, 0xBFB8E5, !cpu->flag_z)) goto block_B8F1;        // $BF:B8EE  BNE $B8F1

    KIT_BLOCK(0xBFB8F0, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB8F0);                                                   // $BF:B8F0  RTS

block_B8F1:
    KIT_BLOCK(0xBFB8F1, kit_cycles(kW16, kW16, {0xA5, 0x99, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB8F1, 0x28)));        // $BF:B8F1  LDA $28
    kit_wr16(cpu, kit_abs_y(cpu, 0x16A5), cpu->a);                       // $BF:B8F3  STA $16A5,Y
    KIT_RTS(0xBFB8F6);                                                   // $BF:B8F6  RTS
}
