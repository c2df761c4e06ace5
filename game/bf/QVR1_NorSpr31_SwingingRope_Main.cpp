// Main routine of sprite type $31, the swinging rope: records its slot in
// $1B3B and jumps through its four-word state table at $BF:EC68 (cartridge
// data) by the state word, with Y = the slot. Any other table word runs in
// the interpreter from the jump at $BF:EC65.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:EC5A $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:EC5A block
//
// precision: reconstructed
//
//   $BF:EC5A  A6 82        LDX $82
//   $BF:EC5C  8E 3B 1B     STX $1B3B
//   $BF:EC5F  9B           TXY
//   $BF:EC60  BD 29 10     LDA $1029,X
//   $BF:EC63  0A           ASL A
//   $BF:EC64  AA           TAX
//   $BF:EC65  7C 68 EC     JMP ($EC68,X)  // targets CODE_BFEC70 CODE_BFEC7B CODE_BFEC8D CODE_BFEC9B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr31_SwingingRope_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr31_SwingingRope_Main_M0X0", 0xBFEC5A);

    KIT_BLOCK(0xBFEC5A, kit_cycles(kW16, kW16, {0xA6, 0x8E, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEC5A, 0x82))); // $BF:EC5A  LDX $82
    kit_wr16(cpu, kit_abs(cpu, 0x1B3B), cpu->x);                         // $BF:EC5C  STX $1B3B
    kit_txy16<kNoFlags>(cpu);                                            // $BF:EC5F  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEC5A, 0x1029))); // $BF:EC60  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:EC63  ASL A
    kit_tax16(cpu);                                                      // $BF:EC64  TAX
    KIT_JMP_TABLE(0xBFEC65, 0xEC68, lbl::CODE_BFEC70, lbl::CODE_BFEC7B, lbl::CODE_BFEC8D, lbl::CODE_BFEC9B); // $BF:EC65  JMP ($EC68,X)
}
