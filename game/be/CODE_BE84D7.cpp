// Script routine ending 'continue': a jump to the near stepper CODE_BE80F6
// at the script position in Y.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:84D7-$84D9 JMP $80F6 for the jump to the stepper (shortest)
//
// precision: reconstructed
//
//   $BE:84D7  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE84D7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE84D7_M0X0", 0xBE84D7);

    KIT_BLOCK(0xBE84D7, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE80F6, 0xBE84D7); // $BE:84D7  JMP $80F6
}
