// Branch stub of the carried keg's no-hit path: BRA CODE_BFCF19 (the
// animation tick only).
//
// precision: instruction
//
//   $BF:CF08  80 0F        BRA $CF19
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCF08_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCF08_M0X0", 0xBFCF08);

    KIT_BLOCK(0xBFCF08, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_BFCF19, 0xBFCF08); // $BF:CF08  BRA $CF19
}
