// Main routine of the spiked wheel (sprite type $20): the jump through the
// two-word state table at $BF:D9DD by the doubled state word, to state 0
// (CODE_BFD9E1) or state 1 (CODE_BFDA12) with the sprite pass's frame. The
// state word is not guarded: any other word the image holds behind the
// table runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; its table jump and the stated
// table address fix the lengths. The steps take 10 of the 11 bytes before the
// table at $BF:D9DD; the byte at $BF:D9DC, after the JMP, is not part of the
// routine.
// free bytes: none
//
// precision: reconstructed
//
//   $BF:D9D2  A6 82        LDX $82
//   $BF:D9D4  BD 29 10     LDA $1029,X
//   $BF:D9D7  0A           ASL A
//   $BF:D9D8  AA           TAX
//   $BF:D9D9  7C DD D9     JMP ($D9DD,X)  // targets CODE_BFD9E1 CODE_BFDA12
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr20_Spikewheel_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr20_Spikewheel_Main_M0X0", 0xBFD9D2);

    KIT_BLOCK(0xBFD9D2, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD9D2, 0x82))); // $BF:D9D2  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD9D2, 0x1029))); // $BF:D9D4  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:D9D7  ASL A
    kit_tax16(cpu);                                                      // $BF:D9D8  TAX
    KIT_JMP_TABLE(0xBFD9D9, 0xD9DD, lbl::CODE_BFD9E1, lbl::CODE_BFDA12); // $BF:D9D9  JMP ($D9DD,X)
}
