// Save record store: builds the live game's record in the staging buffer and
// points $7A-$7C at save record A; runs on into the copy.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B8:95FC  4B           PHK
//   $B8:95FD  AB           PLB
//   $B8:95FE  48           PHA
//   $B8:95FF  20 59 93     JSR $9359
//   $B8:9602  68           PLA
//   $B8:9603  20 35 94     JSR $9435
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B895FC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B895FC_M0X0", 0xB895FC);

    KIT_BLOCK(0xB895FC, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x48, 0x20}));
    kit_phk(cpu);                        // $B8:95FC  PHK
    kit_plb(cpu);                        // $B8:95FD  PLB
    kit_pha16(cpu);                      // $B8:95FE  PHA
    KIT_JSR(lbl::CODE_B89359, 0xB895FF); // $B8:95FF  JSR $9359

    KIT_BLOCK(0xB89602, kit_cycles(kW16, kW16, {0x68, 0x20}));
    kit_pla16(cpu);                      // $B8:9602  PLA
    KIT_JSR(lbl::CODE_B89435, 0xB89603); // $B8:9603  JSR $9435
    KIT_JMP(lbl::CODE_B89606, 0xB89603); // falls into $B8:9606
}
