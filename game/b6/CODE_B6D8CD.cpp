// Show of an item display (X = the display): a frame of 0 takes back DisplaySavedFrame; a non-zero
// frame is kept. RTS with A = the frame.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D8D9) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D8CD  BD 11 0D     LDA $0D11,X
//   $B6:D8D0  D0 06        BNE $D8D8
//   $B6:D8D2  BD BD 0E     LDA $0EBD,X
//   $B6:D8D5  9D 11 0D     STA $0D11,X
//   $B6:D8D8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D8CD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D8CD_M0X0", 0xB6D8CD);

    KIT_BLOCK(0xB6D8CD, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D8CD, 0x0D11))); // $B6:D8CD  LDA $0D11,X
    if (kit_branch(cpu, 0xB6D8CD, !cpu->flag_z)) goto block_D8D8;       // $B6:D8D0  BNE $D8D8

    KIT_BLOCK(0xB6D8D2, kit_cycles(kW16, kW16, {0xBD, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D8D2, 0x0EBD))); // $B6:D8D2  LDA $0EBD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                      // $B6:D8D5  STA $0D11,X

block_D8D8:
    KIT_BLOCK(0xB6D8D8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D8D8);                                                  // $B6:D8D8  RTS
}
