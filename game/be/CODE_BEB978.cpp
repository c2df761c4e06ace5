// Starts animation $F6 on the current sprite: A = the number and a jump to
// Anim_Start, whose long return ends the callback and the old script.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:B97B-$B97E JML $BE:80AF for the jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:B978  A9 F6 00     LDA #$00F6
//   $BE:B97B  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEB978_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEB978_M0X0", 0xBEB978);

    KIT_BLOCK(0xBEB978, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x00F6);             // $BE:B978  LDA #$00F6
    KIT_JML(lbl::Anim_Start, 0xBEB97B); // $BE:B97B  JML $BE:80AF
}
