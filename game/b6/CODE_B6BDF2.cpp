// Shellspit behaviour script, goto: Y = the operand word and the run goes on
// at that address of bank $B6.
//
// Bytes reconstructed from the routine's steps; the block's length fixes the
// instruction lengths (the jump back out of a branch's reach).
//
// free bytes: none
// stated at: $B6:BDF2 block
//
// precision: reconstructed
//
//   $B6:BDF2  B9 00 00     LDA $0000,Y
//   $B6:BDF5  A8           TAY
//   $B6:BDF6  4C 73 BD     JMP $BD73
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BDF2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BDF2_M0X0", 0xB6BDF2);

    KIT_BLOCK(0xB6BDF2, kit_cycles(kW16, kW16, {0xB9, 0xA8, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BDF2, 0x0000))); // $B6:BDF2  LDA $0000,Y
    kit_tay16(cpu);                                                      // $B6:BDF5  TAY
    KIT_JMP(lbl::CODE_B6BD73, 0xB6BDF6);                                 // $B6:BDF6  JMP $BD73
}
