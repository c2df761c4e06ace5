// Boss callback: X speeds from the leap speed (CODE_BEE6C4), then A = $0194
// and a tail jump to Anim_Start.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length: 10 bytes, with the long jump to Anim_Start.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:E7F7  20 C4 E6     JSR $E6C4
//   $BE:E7FA  A9 94 01     LDA #$0194
//   $BE:E7FD  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE7F7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE7F7_M0X0", 0xBEE7F7);

    KIT_BLOCK(0xBEE7F7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BEE6C4, 0xBEE7F7); // $BE:E7F7  JSR $E6C4

    KIT_BLOCK(0xBEE7FA, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0194);              // $BE:E7FA  LDA #$0194
    KIT_JML(lbl::Anim_Start, 0xBEE7FD);  // $BE:E7FD  JML $BE:80AF
}
