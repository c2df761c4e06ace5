// Animation rate from the X speed: (m >> 1) + (m >> 2) of its magnitude m,
// at least $0100 (a sign test on the difference). Leaves dp $76 = m >> 1.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: $BF:ABB9 $BF:ABBD $76 direct page, not absolute $0076 (shortest)
// stated at: $BF:ABAF block
// stated at: $BF:ABB4 block
// stated at: $BF:ABB8 block
// stated at: $BF:ABB8 LSR
// stated at: $BF:ABC4 block
// stated at: $BF:ABC7 block
// stated at: $BF:ABCA RTS
//
// precision: reconstructed
//
//   $BF:ABAF  BD 89 0E     LDA $0E89,X  // cycles 7
//   $BF:ABB2  10 04        BPL $ABB8
//   $BF:ABB4  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:ABB7  1A           INC A
//   $BF:ABB8  4A           LSR A  // cycles 19
//   $BF:ABB9  85 76        STA $76
//   $BF:ABBB  4A           LSR A
//   $BF:ABBC  18           CLC
//   $BF:ABBD  65 76        ADC $76
//   $BF:ABBF  C9 00 01     CMP #$0100
//   $BF:ABC2  10 03        BPL $ABC7
//   $BF:ABC4  A9 00 01     LDA #$0100  // cycles 3
//   $BF:ABC7  9D 39 11     STA $1139,X  // cycles 12
//   $BF:ABCA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFABAF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFABAF_M0X0", 0xBFABAF);

    KIT_BLOCK(0xBFABAF, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFABAF, 0x0E89))); // $BF:ABAF  LDA $0E89,X
    if (kit_branch(cpu, 0xBFABAF, !cpu->flag_n)) goto block_ABB8;        // $BF:ABB2  BPL $ABB8

    KIT_BLOCK(0xBFABB4, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:ABB4  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:ABB7  INC A

block_ABB8:
    KIT_BLOCK(0xBFABB8, kit_cycles(kW16, kW16, {0x4A, 0x85, 0x4A, 0x18, 0x65, 0xC9, 0x10}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:ABB8  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFABB8, 0x76), cpu->a);                // $BF:ABB9  STA $76
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:ABBB  LSR A
    kit_clc(cpu);                                                        // $BF:ABBC  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFABB8, 0x76))); // $BF:ABBD  ADC $76
    kit_cmp16(cpu, 0x0100);                                              // $BF:ABBF  CMP #$0100
    if (kit_branch(cpu, 0xBFABB8, !cpu->flag_n)) goto block_ABC7;        // $BF:ABC2  BPL $ABC7

    KIT_BLOCK(0xBFABC4, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0100);                                              // $BF:ABC4  LDA #$0100

block_ABC7:
    KIT_BLOCK(0xBFABC7, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:ABC7  STA $1139,X
    KIT_RTS(0xBFABCA);                                                   // $BF:ABCA  RTS
}
