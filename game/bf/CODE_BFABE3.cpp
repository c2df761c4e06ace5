// Animation rate of animation $6A from the X speed's magnitude m:
// (m >> 2) + (m >> 3), at least $0100 (unsigned compare). Leaves
// dp $76 = m >> 2.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// extent: $BF:ABE3-$ABFF, the routine's stated addresses
// free bytes: $BF:ABEE $BF:ABF2 $76 direct page, not absolute $0076 (shortest)
// stated at: $BF:ABE3 block
// stated at: $BF:ABE8 block
// stated at: $BF:ABEC block
// stated at: $BF:ABF9 block
// stated at: $BF:ABFC block
// stated at: $BF:ABFF RTS
//
// precision: reconstructed
//
//   $BF:ABE3  BD 89 0E     LDA $0E89,X  // cycles 7
//   $BF:ABE6  10 04        BPL $ABEC
//   $BF:ABE8  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:ABEB  1A           INC A
//   $BF:ABEC  4A           LSR A  // cycles 21
//   $BF:ABED  4A           LSR A
//   $BF:ABEE  85 76        STA $76
//   $BF:ABF0  4A           LSR A
//   $BF:ABF1  18           CLC
//   $BF:ABF2  65 76        ADC $76
//   $BF:ABF4  C9 00 01     CMP #$0100
//   $BF:ABF7  B0 03        BCS $ABFC
//   $BF:ABF9  A9 00 01     LDA #$0100  // cycles 3
//   $BF:ABFC  9D 39 11     STA $1139,X  // cycles 12
//   $BF:ABFF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFABE3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFABE3_M0X0", 0xBFABE3);

    KIT_BLOCK(0xBFABE3, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFABE3, 0x0E89))); // $BF:ABE3  LDA $0E89,X
    if (kit_branch(cpu, 0xBFABE3, !cpu->flag_n)) goto block_ABEC;        // $BF:ABE6  BPL $ABEC

    KIT_BLOCK(0xBFABE8, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:ABE8  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:ABEB  INC A

block_ABEC:
    KIT_BLOCK(0xBFABEC, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x85, 0x4A, 0x18, 0x65, 0xC9, 0xB0}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:ABEC  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:ABED  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFABEC, 0x76), cpu->a);                // $BF:ABEE  STA $76
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:ABF0  LSR A
    kit_clc(cpu);                                                        // $BF:ABF1  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFABEC, 0x76))); // $BF:ABF2  ADC $76
    kit_cmp16(cpu, 0x0100);                                              // $BF:ABF4  CMP #$0100
    if (kit_branch(cpu, 0xBFABEC, cpu->flag_c)) goto block_ABFC;         // $BF:ABF7  BCS $ABFC

    KIT_BLOCK(0xBFABF9, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0100);                                              // $BF:ABF9  LDA #$0100

block_ABFC:
    KIT_BLOCK(0xBFABFC, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:ABFC  STA $1139,X
    KIT_RTS(0xBFABFF);                                                   // $BF:ABFF  RTS
}
