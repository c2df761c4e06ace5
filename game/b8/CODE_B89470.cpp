// Long entry of the save record loader by record number, with data bank $B8.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B8:9470  8B           PHB
//   $B8:9471  4B           PHK
//   $B8:9472  AB           PLB
//   $B8:9473  20 78 94     JSR $9478
//   $B8:9476  AB           PLB
//   $B8:9477  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89470_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89470_M0X0", 0xB89470);

    KIT_BLOCK(0xB89470, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0x20}));
    kit_phb(cpu);                        // $B8:9470  PHB
    kit_phk(cpu);                        // $B8:9471  PHK
    kit_plb(cpu);                        // $B8:9472  PLB
    KIT_JSR(lbl::CODE_B89478, 0xB89473); // $B8:9473  JSR $9478

    KIT_BLOCK(0xB89476, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                        // $B8:9476  PLB
    KIT_RTL(0xB89477);                   // $B8:9477  RTL
}
