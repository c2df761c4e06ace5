// Entry state of the boss (Y = the boss slot): keeps the link $1375 (the slot offset of another
// sprite) in $14F9, replaces $1375 with that sprite's x position (the patrol centre), advances the
// state word $1029 by one and falls into the hittable state CODE_B6D95B in the same frame, with Y
// still holding the link.
//
// Bytes reconstructed from the routine's steps; they fill the routine's range up to the next
// label.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D94A  BB           TYX
//   $B6:D94B  BD 75 13     LDA $1375,X
//   $B6:D94E  9D F9 14     STA $14F9,X
//   $B6:D951  A8           TAY
//   $B6:D952  B9 19 0B     LDA $0B19,Y
//   $B6:D955  9D 75 13     STA $1375,X
//   $B6:D958  FE 29 10     INC $1029,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D94A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D94A_M0X0", 0xB6D94A);

    KIT_BLOCK(0xB6D94A, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x9D, 0xA8, 0xB9, 0x9D, 0xFE}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:D94A  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D94A, 0x1375))); // $B6:D94B  LDA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:D94E  STA $14F9,X
    kit_tay16<kNoFlags>(cpu);                                            // $B6:D951  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D94A, 0x0B19))); // $B6:D952  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:D955  STA $1375,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:D958  INC $1029,X
    KIT_JMP(lbl::CODE_B6D95B, 0xB6D958);                                 // falls into $B6:D95B
}
