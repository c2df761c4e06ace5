// The slot that carries a hero's palette: for the hero slot in X (2 or 4),
// Y = X - 2 (the hero index) and A = its HeroInputWords word; a non-zero
// word (the slot of the sprite the hero rides) replaces X.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B8:8128  9B           TXY
//   $B8:8129  88           DEY
//   $B8:812A  88           DEY
//   $B8:812B  B9 12 05     LDA $0512,Y
//   $B8:812E  F0 02        BEQ $8132
//   $B8:8130  AA           TAX
//   $B8:8131  60           RTS
//   $B8:8132  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88128_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88128_M0X0", 0xB88128);

    KIT_BLOCK(0xB88128, kit_cycles(kW16, kW16, {0x9B, 0x88, 0x88, 0xB9, 0xF0}));
    kit_txy16<kNoFlags>(cpu);                                           // $B8:8128  TXY
    kit_dey16<kNoFlags>(cpu);                                           // $B8:8129  DEY
    kit_dey16<kNoFlags>(cpu);                                           // $B8:812A  DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB88128, 0x0512))); // $B8:812B  LDA $0512,Y
    if (kit_branch(cpu, 0xB88128, cpu->flag_z)) goto block_8132;        // $B8:812E  BEQ $8132

    KIT_BLOCK(0xB88130, kit_cycles(kW16, kW16, {0xAA, 0x60}));
    kit_tax16(cpu);                                                     // $B8:8130  TAX
    KIT_RTS(0xB88131);                                                  // $B8:8131  RTS

block_8132:
    KIT_BLOCK(0xB88132, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB88132);                                                  // $B8:8132  RTS
}
