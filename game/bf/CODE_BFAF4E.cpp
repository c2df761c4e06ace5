// Gravity with the default amount $FF90 for the slot in X (slot 4 takes the
// same amount through CODE_BFAF49), then the add-and-clamp of CODE_BFAF56.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: none
// stated at: $BF:AF4E block
// stated at: $BF:AF53 block
//
// precision: reconstructed
//
//   $BF:AF4E  E0 04 00     CPX #$0004
//   $BF:AF51  F0 F6        BEQ $AF49
//   $BF:AF53  A9 90 FF     LDA #$FF90
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAF4E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAF4E_M0X0", 0xBFAF4E);

    KIT_BLOCK(0xBFAF4E, kit_cycles(kW16, kW16, {0xE0, 0xF0}));
    kit_cpx16(cpu, 0x0004);                                              // $BF:AF4E  CPX #$0004
    if (kit_branch(cpu, 0xBFAF4E, cpu->flag_z)) KIT_JMP(lbl::CODE_BFAF49, 0xBFAF51); // $BF:AF51  BEQ $AF49

    KIT_BLOCK(0xBFAF53, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFF90);                                              // $BF:AF53  LDA #$FF90
    KIT_JMP(lbl::CODE_BFAF56, 0xBFAF53);                                 // falls into $BF:AF56
}
