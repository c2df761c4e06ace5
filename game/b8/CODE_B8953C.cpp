// Long entry of the save file writer, keeping the caller's data bank.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B8:953C  8B           PHB
//   $B8:953D  20 42 95     JSR $9542
//   $B8:9540  AB           PLB
//   $B8:9541  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8953C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8953C_M0X0", 0xB8953C);

    KIT_BLOCK(0xB8953C, kit_cycles(kW16, kW16, {0x8B, 0x20}));
    kit_phb(cpu);                        // $B8:953C  PHB
    KIT_JSR(lbl::CODE_B89542, 0xB8953D); // $B8:953D  JSR $9542

    KIT_BLOCK(0xB89540, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                        // $B8:9540  PLB
    KIT_RTL(0xB89541);                   // $B8:9541  RTL
}
