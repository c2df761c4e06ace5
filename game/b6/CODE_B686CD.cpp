// Flying vulture (sprite type $4F), state dispatcher: X = Y = CurrentSpriteSlot, then a jump
// through the two-word table at $B6:86D8 (ROM data) with X = 2 x the state word $1029 to the
// flying or defeated state, which takes over the entry frame; any other word runs in the
// interpreter.
//
// Bytes reconstructed from the routine's steps; they reach the table at $B6:86D8 exactly, which
// puts the jump at $B6:86D5.
// free bytes: $B6:86CD-$86CE LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:86CD  A6 82        LDX $82
//   $B6:86CF  9B           TXY
//   $B6:86D0  BD 29 10     LDA $1029,X
//   $B6:86D3  0A           ASL A
//   $B6:86D4  AA           TAX
//   $B6:86D5  7C D8 86     JMP ($86D8,X)
//                          // targets CODE_B686DC CODE_B686F5
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B686CD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B686CD_M0X0", 0xB686CD);

    KIT_BLOCK(0xB686CD, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB686CD, 0x82))); // $B6:86CD  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $B6:86CF  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB686CD, 0x1029))); // $B6:86D0  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:86D3  ASL A
    kit_tax16(cpu);                                                      // $B6:86D4  TAX
    KIT_JMP_TABLE(0xB686D5, 0x86D8, lbl::CODE_B686DC, lbl::CODE_B686F5); // $B6:86D5  JMP ($86D8,X)
}
