// Take-over of the underwater exit door (X = the door's slot, Y = the hero's): door state + 1 (a
// 16-bit INC that wraps), hero collision class $11A1,Y = 0, hero state 60 ($3C), Y = Y - 2 (the
// hero's HeroRecord index), and the hero's exit destination $1705,Y = the door's parameter
// $1375,X, or the word $0565 when that is 0. Returns A = the destination.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C425) fixes their length.
// free bytes: $B6:C417 DEY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:C418 DEY for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:C408  FE 29 10     INC $1029,X
//   $B6:C40B  A9 00 00     LDA #$0000
//   $B6:C40E  99 A1 11     STA $11A1,Y
//   $B6:C411  A9 3C 00     LDA #$003C
//   $B6:C414  99 29 10     STA $1029,Y
//   $B6:C417  88           DEY
//   $B6:C418  88           DEY
//   $B6:C419  BD 75 13     LDA $1375,X
//   $B6:C41C  D0 03        BNE $C421
//   $B6:C41E  AD 65 05     LDA $0565
//   $B6:C421  99 05 17     STA $1705,Y
//   $B6:C424  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C408_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C408_M0X0", 0xB6C408);

    KIT_BLOCK(0xB6C408, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x99, 0xA9, 0x99, 0x88, 0x88, 0xBD, 0xD0}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                   // $B6:C408  INC $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                   // $B6:C40B  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x11A1), cpu->a);                      // $B6:C40E  STA $11A1,Y
    kit_lda16<kNoFlags>(cpu, 0x003C);                                   // $B6:C411  LDA #$003C
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                      // $B6:C414  STA $1029,Y
    kit_dey16<kNoFlags>(cpu);                                           // $B6:C417  DEY
    kit_dey16<kNoFlags>(cpu);                                           // $B6:C418  DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C408, 0x1375))); // $B6:C419  LDA $1375,X
    if (kit_branch(cpu, 0xB6C408, !cpu->flag_z)) goto block_C421;       // $B6:C41C  BNE $C421

    KIT_BLOCK(0xB6C41E, kit_cycles(kW16, kW16, {0xAD}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0565)));                // $B6:C41E  LDA $0565

block_C421:
    KIT_BLOCK(0xB6C421, kit_cycles(kW16, kW16, {0x99, 0x60}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x1705), cpu->a);                      // $B6:C421  STA $1705,Y
    KIT_RTS(0xB6C424);                                                  // $B6:C424  RTS
}
