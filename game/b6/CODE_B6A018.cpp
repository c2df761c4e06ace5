// Minecart: A := the state word $1029,Y with the flags of comparing it with
// $002E (the hero state of riding in the cart). X and Y kept.
//
// Bytes reconstructed from the routine's steps; its one block and the
// address of its RTS fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:A018 block
// stated at: $B6:A01E RTS
//
// precision: reconstructed
//
//   $B6:A018  B9 29 10     LDA $1029,Y
//   $B6:A01B  C9 2E 00     CMP #$002E
//   $B6:A01E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A018_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A018_M0X0", 0xB6A018);

    KIT_BLOCK(0xB6A018, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A018, 0x1029))); // $B6:A018  LDA $1029,Y
    kit_cmp16(cpu, 0x002E);                                              // $B6:A01B  CMP #$002E
    KIT_RTS(0xB6A01E);                                                   // $B6:A01E  RTS
}
