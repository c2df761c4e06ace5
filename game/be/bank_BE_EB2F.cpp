// Spawn with a sound: sound effect 3 (Sound_QueueSFX_Far), then Y = $FDE5
// and a long jump to CODE_B5804C (a sprite from $B5:FDE5), whose long return
// ends it; its carry is not looked at.
//
// Bytes reconstructed from the routine's steps. The stated range fixes the
// length, which they fill exactly.
//
// extent: $BE:EB2F-$EB3C, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BE:EB2F  A9 03 00     LDA #$0003
//   $BE:EB32  22 09 FB BF  JSL $BF:FB09
//   $BE:EB36  A0 E5 FD     LDY #$FDE5
//   $BE:EB39  5C 4C 80 B5  JML $B5:804C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EB2F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EB2F_M0X0", 0xBEEB2F);

    KIT_BLOCK(0xBEEB2F, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0003);                     // $BE:EB2F  LDA #$0003
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBEEB32); // $BE:EB32  JSL $BF:FB09

    KIT_BLOCK(0xBEEB36, kit_cycles(kW16, kW16, {0xA0, 0x5C}));
    kit_ldy16(cpu, 0xFDE5);                     // $BE:EB36  LDY #$FDE5
    KIT_JML(lbl::CODE_B5804C, 0xBEEB39);        // $BE:EB39  JML $B5:804C
}
