// Drop sub-machine, sub-state 0 (start of a series): saves the boss's
// position as its home ($0FF5 y, $0FC1 x), takes the drops of this series
// from $0F59 into the drops-left counter $145D, advances the sub-state,
// clears the collision flags $12A5 and continues at once into sub-state 1
// (CODE_B6DC2D) in the same frame.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:DC14 block
//
// precision: reconstructed
//
//   $B6:DC14  BB           TYX
//   $B6:DC15  BD C1 0B     LDA $0BC1,X
//   $B6:DC18  9D F5 0F     STA $0FF5,X
//   $B6:DC1B  BD 19 0B     LDA $0B19,X
//   $B6:DC1E  9D C1 0F     STA $0FC1,X
//   $B6:DC21  BD 59 0F     LDA $0F59,X
//   $B6:DC24  9D 5D 14     STA $145D,X
//   $B6:DC27  FE 2D 15     INC $152D,X
//   $B6:DC2A  9E A5 12     STZ $12A5,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DC14_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DC14_M0X0", 0xB6DC14);

    KIT_BLOCK(0xB6DC14, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x9D, 0xBD, 0x9D, 0xBD, 0x9D, 0xFE, 0x9E}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:DC14  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DC14, 0x0BC1))); // $B6:DC15  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FF5), cpu->a);                       // $B6:DC18  STA $0FF5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DC14, 0x0B19))); // $B6:DC1B  LDA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $B6:DC1E  STA $0FC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DC14, 0x0F59))); // $B6:DC21  LDA $0F59,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:DC24  STA $145D,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x152D));                              // $B6:DC27  INC $152D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), 0);                            // $B6:DC2A  STZ $12A5,X
    KIT_JMP(lbl::CODE_B6DC2D, 0xB6DC2A);                                 // falls into $B6:DC2D
}
