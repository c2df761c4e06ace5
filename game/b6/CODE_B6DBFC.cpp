// Drop sub-machine of the boss: entered by the boss state dispatcher's tail
// jump with Y = the boss's slot offset, it doubles the sub-state word $152D,Y
// and jumps through the eight-word table at $B6:DC04 (ROM data) to the state
// routine, handing on its own entry frame. The table words name the states
// in address order (sub-state 0 to 7); any other word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:DC01 block
//
// precision: reconstructed
//
//   $B6:DBFC  B9 2D 15     LDA $152D,Y
//   $B6:DBFF  0A           ASL A
//   $B6:DC00  AA           TAX
//   $B6:DC01  7C 04 DC     JMP ($DC04,X)  // block
//                          // targets CODE_B6DC14 CODE_B6DC2D CODE_B6DC58 CODE_B6DC82 CODE_B6DC92 CODE_B6DCFE CODE_B6DD90 CODE_B6DDC6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DBFC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DBFC_M0X0", 0xB6DBFC);

    KIT_BLOCK(0xB6DBFC, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DBFC, 0x152D))); // $B6:DBFC  LDA $152D,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:DBFF  ASL A
    kit_tax16(cpu);                                                      // $B6:DC00  TAX

    KIT_BLOCK(0xB6DC01, kit_cycles(kW16, kW16, {0x7C}));
    KIT_JMP_TABLE(0xB6DC01, 0xDC04, lbl::CODE_B6DC14, lbl::CODE_B6DC2D, lbl::CODE_B6DC58, lbl::CODE_B6DC82, lbl::CODE_B6DC92, lbl::CODE_B6DCFE, lbl::CODE_B6DD90, lbl::CODE_B6DDC6); // $B6:DC01  JMP ($DC04,X)
}
