// Rolling tyre: the no-contact path of states 0 to 2 into the motion step
// CODE_BFDF35.
//
// Bytes reconstructed from the routine's step. Its one block runs to the
// next label at $BF:DE6F; only the jump at its head is known, the nine bytes
// after it are never reached and are not listed.
//
// free bytes: none
// stated at: $BF:DE63 block
//
// precision: reconstructed
//
//   $BF:DE63  4C 35 DF     JMP $DF35
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDE63_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDE63_M0X0", 0xBFDE63);

    KIT_BLOCK(0xBFDE63, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFDF35, 0xBFDE63); // $BF:DE63  JMP $DF35
}
