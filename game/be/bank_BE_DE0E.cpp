// Script callback: A = $0166 and a tail jump to Anim_Start, which starts
// that animation on the current sprite and whose long return ends the
// callback.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length: 7 bytes, a load and a long jump.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:DE0E  A9 66 01     LDA #$0166
//   $BE:DE11  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_DE0E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_DE0E_M0X0", 0xBEDE0E);

    KIT_BLOCK(0xBEDE0E, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0166);             // $BE:DE0E  LDA #$0166
    KIT_JML(lbl::Anim_Start, 0xBEDE11); // $BE:DE11  JML $BE:80AF
}
