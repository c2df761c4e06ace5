// Easing step of one axis: A = target - position with the subtraction's
// C and Z. Zero: DEY, step 0. Within -$0100..+$00FF: the whole rest.
// Otherwise one eighth (rounded toward minus infinity: SEC; ROR for a
// borrow), at least $0080 in size.
//
// free bytes: none
// stated at: $BF:D62B block
// stated at: $BF:D62D block
// stated at: $BF:D62F block
// stated at: $BF:D634 block
// stated at: $BF:D63C block
// stated at: $BF:D63F RTS
// stated at: $BF:D640 block
// stated at: $BF:D645 block
// stated at: $BF:D650 block
// stated at: $BF:D653 block
// stated at: $BF:D653 RTS
// stated at: $BF:D654 block
// stated at: $BF:D655 RTS
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its ten blocks and
// returns ($D63F, $D653, $D655) fix every instruction length.
//
//   $BF:D62B  F0 27        BEQ $D654
//   $BF:D62D  90 11        BCC $D640
//   $BF:D62F  C9 00 01     CMP #$0100
//   $BF:D632  90 1F        BCC $D653
//   $BF:D634  4A           LSR A
//   $BF:D635  4A           LSR A
//   $BF:D636  4A           LSR A
//   $BF:D637  C9 80 00     CMP #$0080
//   $BF:D63A  B0 17        BCS $D653
//   $BF:D63C  A9 80 00     LDA #$0080
//   $BF:D63F  60           RTS
//   $BF:D640  C9 00 FF     CMP #$FF00
//   $BF:D643  B0 0E        BCS $D653
//   $BF:D645  38           SEC
//   $BF:D646  6A           ROR A
//   $BF:D647  38           SEC
//   $BF:D648  6A           ROR A
//   $BF:D649  38           SEC
//   $BF:D64A  6A           ROR A
//   $BF:D64B  C9 80 FF     CMP #$FF80
//   $BF:D64E  90 03        BCC $D653
//   $BF:D650  A9 80 FF     LDA #$FF80
//   $BF:D653  60           RTS
//   $BF:D654  88           DEY
//   $BF:D655  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD62B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD62B_M0X0", 0xBFD62B);

    KIT_BLOCK(0xBFD62B, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xBFD62B, cpu->flag_z)) goto block_D654;  // $BF:D62B  BEQ $D654

    KIT_BLOCK(0xBFD62D, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFD62D, !cpu->flag_c)) goto block_D640; // $BF:D62D  BCC $D640

    KIT_BLOCK(0xBFD62F, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x0100);                                       // $BF:D62F  CMP #$0100
    if (kit_branch(cpu, 0xBFD62F, !cpu->flag_c)) goto block_D653; // $BF:D632  BCC $D653

    KIT_BLOCK(0xBFD634, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0xC9, 0xB0}));
    kit_lsr_a16<kNoFlags>(cpu);                                   // $BF:D634  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $BF:D635  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $BF:D636  LSR A
    kit_cmp16(cpu, 0x0080);                                       // $BF:D637  CMP #$0080
    if (kit_branch(cpu, 0xBFD634, cpu->flag_c)) goto block_D653;  // $BF:D63A  BCS $D653

    KIT_BLOCK(0xBFD63C, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0080);                                       // $BF:D63C  LDA #$0080
    KIT_RTS(0xBFD63F);                                            // $BF:D63F  RTS

block_D640:
    KIT_BLOCK(0xBFD640, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xFF00);                                       // $BF:D640  CMP #$FF00
    if (kit_branch(cpu, 0xBFD640, cpu->flag_c)) goto block_D653;  // $BF:D643  BCS $D653

    KIT_BLOCK(0xBFD645, kit_cycles(kW16, kW16, {0x38, 0x6A, 0x38, 0x6A, 0x38, 0x6A, 0xC9, 0x90}));
    kit_sec(cpu);                                                 // $BF:D645  SEC
    kit_ror_a16<kNoFlags>(cpu);                                   // $BF:D646  ROR A
    kit_sec(cpu);                                                 // $BF:D647  SEC
    kit_ror_a16<kNoFlags>(cpu);                                   // $BF:D648  ROR A
    kit_sec(cpu);                                                 // $BF:D649  SEC
    kit_ror_a16<kNoFlags>(cpu);                                   // $BF:D64A  ROR A
    kit_cmp16(cpu, 0xFF80);                                       // $BF:D64B  CMP #$FF80
    if (kit_branch(cpu, 0xBFD645, !cpu->flag_c)) goto block_D653; // $BF:D64E  BCC $D653

    KIT_BLOCK(0xBFD650, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFF80);                                       // $BF:D650  LDA #$FF80

block_D653:
    KIT_BLOCK(0xBFD653, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFD653);                                            // $BF:D653  RTS

block_D654:
    KIT_BLOCK(0xBFD654, kit_cycles(kW16, kW16, {0x88, 0x60}));
    kit_dey16(cpu);                                               // $BF:D654  DEY
    KIT_RTS(0xBFD655);                                            // $BF:D655  RTS
}
