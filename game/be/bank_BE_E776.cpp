// Replay counter: $14F9,X decremented; while not 0, A = $0196 and a tail
// jump to Anim_Start; at 0, $11A1,X and $0EBD,X cleared and the camera fixed
// (a long call of CODE_B6FC74), then the long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:E779-$E77A BEQ to the last run for "0" (shortest)
// free bytes: $BE:E77E-$E781 JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:E776  DE F9 14     DEC $14F9,X
//   $BE:E779  F0 07        BEQ $E782
//   $BE:E77B  A9 96 01     LDA #$0196
//   $BE:E77E  5C AF 80 BE  JML $BE:80AF
//   $BE:E782  9E A1 11     STZ $11A1,X
//   $BE:E785  9E BD 0E     STZ $0EBD,X
//   $BE:E788  22 74 FC B6  JSL $B6:FC74
//   $BE:E78C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_E776_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_E776_M0X0", 0xBEE776);

    KIT_BLOCK(0xBEE776, kit_cycles(kW16, kW16, {0xDE, 0xF0}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x14F9));                      // $BE:E776  DEC $14F9,X
    if (kit_branch(cpu, 0xBEE776, cpu->flag_z)) goto block_E782; // $BE:E779  BEQ $E782

    KIT_BLOCK(0xBEE77B, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0196);                                      // $BE:E77B  LDA #$0196
    KIT_JML(lbl::Anim_Start, 0xBEE77E);                          // $BE:E77E  JML $BE:80AF

block_E782:
    KIT_BLOCK(0xBEE782, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                    // $BE:E782  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), 0);                    // $BE:E785  STZ $0EBD,X
    KIT_JSL(lbl::CODE_B6FC74, 0xBEE788);                         // $BE:E788  JSL $B6:FC74

    KIT_BLOCK(0xBEE78C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEE78C);                                           // $BE:E78C  RTL
}
