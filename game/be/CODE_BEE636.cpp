// Twin spawn with sound: sprites from the init scripts $B5:F8E5 and $B5:F8F9
// (CODE_B5801C, the second whatever became of the first), then A = $5F and a
// long jump to Sound_QueueSFX_Far, whose long return ends it.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:E636  A0 E5 F8     LDY #$F8E5
//   $BE:E639  22 1C 80 B5  JSL $B5:801C
//   $BE:E63D  A0 F9 F8     LDY #$F8F9
//   $BE:E640  22 1C 80 B5  JSL $B5:801C
//   $BE:E644  A9 5F 00     LDA #$005F
//   $BE:E647  5C 09 FB BF  JML $BF:FB09
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE636_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE636_M0X0", 0xBEE636);

    KIT_BLOCK(0xBEE636, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xF8E5);                     // $BE:E636  LDY #$F8E5
    KIT_JSL(lbl::CODE_B5801C, 0xBEE639);        // $BE:E639  JSL $B5:801C

    KIT_BLOCK(0xBEE63D, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xF8F9);                     // $BE:E63D  LDY #$F8F9
    KIT_JSL(lbl::CODE_B5801C, 0xBEE640);        // $BE:E640  JSL $B5:801C

    KIT_BLOCK(0xBEE644, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x005F);                     // $BE:E644  LDA #$005F
    KIT_JML(lbl::Sound_QueueSFX_Far, 0xBEE647); // $BE:E647  JML $BF:FB09
}
