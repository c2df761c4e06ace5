// Progress clear: zeroes the 256 progress bytes $0583-$0682 (word writes
// through the data bank, from the top down) and runs on into the world-map
// table defaults.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// free bytes: none
// stated at: $B8:99DA block
// stated at: $B8:99DD block
//
// precision: reconstructed
//
//   $B8:99DA  A2 FE 00     LDX #$00FE
//   $B8:99DD  9E 83 05     STZ $0583,X  // cycles 12
//   $B8:99E0  CA           DEX
//   $B8:99E1  CA           DEX
//   $B8:99E2  10 F9        BPL $99DD
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B899DA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B899DA_M0X0", 0xB899DA);

    KIT_BLOCK(0xB899DA, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x00FE);                             // $B8:99DA  LDX #$00FE

block_99DD:
    KIT_BLOCK(0xB899DD, kit_cycles(kW16, kW16, {0x9E, 0xCA, 0xCA, 0x10}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0583), 0);                     // $B8:99DD  STZ $0583,X
    kit_dex16<kNoFlags>(cpu);                                     // $B8:99E0  DEX
    kit_dex16(cpu);                                               // $B8:99E1  DEX
    if (kit_branch(cpu, 0xB899DD, !cpu->flag_n)) goto block_99DD; // $B8:99E2  BPL $99DD
    KIT_JMP(lbl::CODE_B899E4, 0xB899E2);                          // falls into $B8:99E4
}
