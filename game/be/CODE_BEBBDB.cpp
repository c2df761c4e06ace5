// Starts animation $3E on the current sprite: A = the number and a jump to
// Anim_Start, whose long return ends the callback and the old script.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:BBDE-$BBE1 JML $BE:80AF for the jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:BBDB  A9 3E 00     LDA #$003E
//   $BE:BBDE  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEBBDB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEBBDB_M0X0", 0xBEBBDB);

    KIT_BLOCK(0xBEBBDB, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x003E);             // $BE:BBDB  LDA #$003E
    KIT_JML(lbl::Anim_Start, 0xBEBBDE); // $BE:BBDE  JML $BE:80AF
}
