// Life balloon, state 0 (wait): X = Y (the slot); the delay $1375,X counts down and the frame in
// which it turns negative moves to state 1 (the float); then the contact and upkeep step
// CODE_B6A727.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A719) fixes their length.
// free bytes: $B6:A717-$A718 BRA $A727 over JMP (shortest)
// free bytes: $B6:A717-$A718 BRA $A727 for the jump to the upkeep step: a JMP would run past the next label (shortest)
//
// precision: reconstructed
//
//   $B6:A70E  BB           TYX
//   $B6:A70F  DE 75 13     DEC $1375,X
//   $B6:A712  10 03        BPL $A717
//   $B6:A714  FE 29 10     INC $1029,X
//   $B6:A717  80 0E        BRA $A727
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A70E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A70E_M0X0", 0xB6A70E);

    KIT_BLOCK(0xB6A70E, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                     // $B6:A70E  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                       // $B6:A70F  DEC $1375,X
    if (kit_branch(cpu, 0xB6A70E, !cpu->flag_n)) goto block_A717; // $B6:A712  BPL $A717

    KIT_BLOCK(0xB6A714, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                       // $B6:A714  INC $1029,X

block_A717:
    KIT_BLOCK(0xB6A717, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_B6A727, 0xB6A717);                          // $B6:A717  BRA $A727
}
