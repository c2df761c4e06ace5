// Take-over of the land exit door (X = the door's slot, Y = the hero's): door state + 1 (a 16-bit
// INC that wraps), hero y = door y, hero state 27 ($1B), Y = Y - 2 (the hero's HeroRecord index),
// and the hero's exit destination $1705,Y = the door's parameter $1375,X, or the word $0565 when
// that is 0. Returns A = the destination.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C4CF) fixes their length.
// free bytes: $B6:C4C1 DEY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:C4C2 DEY for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:C4B2  FE 29 10     INC $1029,X
//   $B6:C4B5  BD C1 0B     LDA $0BC1,X
//   $B6:C4B8  99 C1 0B     STA $0BC1,Y
//   $B6:C4BB  A9 1B 00     LDA #$001B
//   $B6:C4BE  99 29 10     STA $1029,Y
//   $B6:C4C1  88           DEY
//   $B6:C4C2  88           DEY
//   $B6:C4C3  BD 75 13     LDA $1375,X
//   $B6:C4C6  D0 03        BNE $C4CB
//   $B6:C4C8  AD 65 05     LDA $0565
//   $B6:C4CB  99 05 17     STA $1705,Y
//   $B6:C4CE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C4B2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C4B2_M0X0", 0xB6C4B2);

    KIT_BLOCK(0xB6C4B2, kit_cycles(kW16, kW16, {0xFE, 0xBD, 0x99, 0xA9, 0x99, 0x88, 0x88, 0xBD, 0xD0}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:C4B2  INC $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C4B2, 0x0BC1))); // $B6:C4B5  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:C4B8  STA $0BC1,Y
    kit_lda16<kNoFlags>(cpu, 0x001B);                                    // $B6:C4BB  LDA #$001B
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:C4BE  STA $1029,Y
    kit_dey16<kNoFlags>(cpu);                                            // $B6:C4C1  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B6:C4C2  DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C4B2, 0x1375)));  // $B6:C4C3  LDA $1375,X
    if (kit_branch(cpu, 0xB6C4B2, !cpu->flag_z)) goto block_C4CB;        // $B6:C4C6  BNE $C4CB

    KIT_BLOCK(0xB6C4C8, kit_cycles(kW16, kW16, {0xAD}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0565)));                 // $B6:C4C8  LDA $0565

block_C4CB:
    KIT_BLOCK(0xB6C4CB, kit_cycles(kW16, kW16, {0x99, 0x60}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x1705), cpu->a);                       // $B6:C4CB  STA $1705,Y
    KIT_RTS(0xB6C4CE);                                                   // $B6:C4CE  RTS
}
