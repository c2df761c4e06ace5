// Long entry of the save record loader by save file number: record 2A; runs
// on into the entry by record number.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B8:946F  0A           ASL A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8946F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8946F_M0X0", 0xB8946F);

    KIT_BLOCK(0xB8946F, kit_cycles(kW16, kW16, {0x0A}));
    kit_asl_a16(cpu);                    // $B8:946F  ASL A
    KIT_JMP(lbl::CODE_B89470, 0xB8946F); // falls into $B8:9470
}
