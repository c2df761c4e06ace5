// Start of an init-script run from a spawn entry: DB = $B5 (the program
// bank), then the interpreter loop at $B5:806E with X = slot offset and
// Y = script address.
//
// Bytes assembled from the routine's steps; the interpreter's instructions
// fill $B5:8060-$B5:807F, label to label.
//
// free bytes: $B5:8062 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $B5:8060  4B           PHK
//   $B5:8061  AB           PLB
//   $B5:8062  80 0A        BRA $806E
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B58060_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B58060_M0X0", 0xB58060);

    KIT_BLOCK(0xB58060, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x80}));
    kit_phk(cpu);                        // $B5:8060  PHK
    kit_plb(cpu);                        // $B5:8061  PLB
    KIT_JMP(lbl::CODE_B5806E, 0xB58062); // $B5:8062  BRA $806E
}
