// Erases save file A (both records), keeping the caller's data bank.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B8:9651  0A           ASL A
//   $B8:9652  8B           PHB
//   $B8:9653  20 58 96     JSR $9658
//   $B8:9656  AB           PLB
//   $B8:9657  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89651_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89651_M0X0", 0xB89651);

    KIT_BLOCK(0xB89651, kit_cycles(kW16, kW16, {0x0A, 0x8B, 0x20}));
    kit_asl_a16(cpu);                    // $B8:9651  ASL A
    kit_phb(cpu);                        // $B8:9652  PHB
    KIT_JSR(lbl::CODE_B89658, 0xB89653); // $B8:9653  JSR $9658

    KIT_BLOCK(0xB89656, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                        // $B8:9656  PLB
    KIT_RTL(0xB89657);                   // $B8:9657  RTL
}
