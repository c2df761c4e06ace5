// Boss movement step, first entry: rate index 0 for the y velocity, then
// CODE_B6E154 and CODE_B6E15F (a straight run: the return is theirs).
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B6:E151  A9 00 00     LDA #$0000
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E151_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E151_M0X0", 0xB6E151);

    KIT_BLOCK(0xB6E151, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0000);              // $B6:E151  LDA #$0000
    KIT_JMP(lbl::CODE_B6E154, 0xB6E151); // falls into $B6:E154
}
