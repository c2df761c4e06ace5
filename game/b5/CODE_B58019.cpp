// Failure path of the first spawn entries: a jump to the failure exit.
//
// Bytes assembled from the entry's steps; the spawn entries fill the
// bank from $B5:8000 to $B5:805F exactly, label to label.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B5:8019  4C B0 80     JMP $80B0
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B58019_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B58019_M0X0", 0xB58019);

    KIT_BLOCK(0xB58019, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B580B0, 0xB58019); // $B5:8019  JMP $80B0
}
