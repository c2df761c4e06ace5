// Spawn with a sound: sound effect 3 (Sound_QueueSFX_Far), then Y = $FD0B
// and a long jump to CODE_B5804C (a sprite from $B5:FD0B), whose long return
// ends it; its carry is not looked at.
//
// Bytes reconstructed from the routine's steps. The stated range fixes the
// length, which they fill exactly.
//
// extent: $BE:EE4A-$EE57, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BE:EE4A  A9 03 00     LDA #$0003
//   $BE:EE4D  22 09 FB BF  JSL $BF:FB09
//   $BE:EE51  A0 0B FD     LDY #$FD0B
//   $BE:EE54  5C 4C 80 B5  JML $B5:804C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEEE4A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEEE4A_M0X0", 0xBEEE4A);

    KIT_BLOCK(0xBEEE4A, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0003);                     // $BE:EE4A  LDA #$0003
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBEEE4D); // $BE:EE4D  JSL $BF:FB09

    KIT_BLOCK(0xBEEE51, kit_cycles(kW16, kW16, {0xA0, 0x5C}));
    kit_ldy16(cpu, 0xFD0B);                     // $BE:EE51  LDY #$FD0B
    KIT_JML(lbl::CODE_B5804C, 0xBEEE54);        // $BE:EE54  JML $B5:804C
}
