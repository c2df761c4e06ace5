// Animation rate of animation $6B from the X speed's magnitude m: m >> 1,
// at least $0100 (sign test). Leaves dp $76 = m >> 1.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// extent: $BF:ABCB-$ABE2, the routine's stated addresses
// free bytes: $BF:ABD5 $76 direct page, not absolute $0076 (shortest)
// stated at: $BF:ABCB block
// stated at: $BF:ABD0 block
// stated at: $BF:ABD4 block
// stated at: $BF:ABDC block
// stated at: $BF:ABDF block
// stated at: $BF:ABE2 RTS
//
// precision: reconstructed
//
//   $BF:ABCB  BD 89 0E     LDA $0E89,X  // cycles 7
//   $BF:ABCE  10 04        BPL $ABD4
//   $BF:ABD0  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:ABD3  1A           INC A
//   $BF:ABD4  4A           LSR A  // cycles 11
//   $BF:ABD5  85 76        STA $76
//   $BF:ABD7  C9 00 01     CMP #$0100
//   $BF:ABDA  10 03        BPL $ABDF
//   $BF:ABDC  A9 00 01     LDA #$0100  // cycles 3
//   $BF:ABDF  9D 39 11     STA $1139,X  // cycles 12
//   $BF:ABE2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFABCB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFABCB_M0X0", 0xBFABCB);

    KIT_BLOCK(0xBFABCB, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFABCB, 0x0E89))); // $BF:ABCB  LDA $0E89,X
    if (kit_branch(cpu, 0xBFABCB, !cpu->flag_n)) goto block_ABD4;        // $BF:ABCE  BPL $ABD4

    KIT_BLOCK(0xBFABD0, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:ABD0  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:ABD3  INC A

block_ABD4:
    KIT_BLOCK(0xBFABD4, kit_cycles(kW16, kW16, {0x4A, 0x85, 0xC9, 0x10}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:ABD4  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFABD4, 0x76), cpu->a);                // $BF:ABD5  STA $76
    kit_cmp16(cpu, 0x0100);                                              // $BF:ABD7  CMP #$0100
    if (kit_branch(cpu, 0xBFABD4, !cpu->flag_n)) goto block_ABDF;        // $BF:ABDA  BPL $ABDF

    KIT_BLOCK(0xBFABDC, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0100);                                              // $BF:ABDC  LDA #$0100

block_ABDF:
    KIT_BLOCK(0xBFABDF, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:ABDF  STA $1139,X
    KIT_RTS(0xBFABE2);                                                   // $BF:ABE2  RTS
}
