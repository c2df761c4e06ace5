// Long entry of the save record install, keeping the caller's data bank.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B8:94E6  8B           PHB
//   $B8:94E7  20 EC 94     JSR $94EC
//   $B8:94EA  AB           PLB
//   $B8:94EB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B894E6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B894E6_M0X0", 0xB894E6);

    KIT_BLOCK(0xB894E6, kit_cycles(kW16, kW16, {0x8B, 0x20}));
    kit_phb(cpu);                        // $B8:94E6  PHB
    KIT_JSR(lbl::CODE_B894EC, 0xB894E7); // $B8:94E7  JSR $94EC

    KIT_BLOCK(0xB894EA, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                        // $B8:94EA  PLB
    KIT_RTL(0xB894EB);                   // $B8:94EB  RTL
}
