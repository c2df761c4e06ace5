// Effect group beside the hero: Y = $EE12 (offsets +18, -18) and a long jump
// to CODE_B88600, whose long return ends it.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:8CF4  A0 12 EE     LDY #$EE12
//   $BE:8CF7  5C 00 86 B8  JML $B8:8600
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8CF4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8CF4_M0X0", 0xBE8CF4);

    KIT_BLOCK(0xBE8CF4, kit_cycles(kW16, kW16, {0xA0, 0x5C}));
    kit_ldy16(cpu, 0xEE12);              // $BE:8CF4  LDY #$EE12
    KIT_JML(lbl::CODE_B88600, 0xBE8CF7); // $BE:8CF7  JML $B8:8600
}
