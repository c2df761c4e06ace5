// Starts animation $115 on the current sprite: A = the number and a jump to
// Anim_Start, whose long return ends the callback and the old script.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:D168-$D16B JML $BE:80AF for the jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:D165  A9 15 01     LDA #$0115
//   $BE:D168  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BED165_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BED165_M0X0", 0xBED165);

    KIT_BLOCK(0xBED165, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0115);             // $BE:D165  LDA #$0115
    KIT_JML(lbl::Anim_Start, 0xBED168); // $BE:D168  JML $BE:80AF
}
