// Script callback: A = $01A6 and a long jump to Anim_Start.
//
// Bytes reconstructed from the routine's steps. The stated range fixes the
// length, which they fill exactly.
//
// extent: $BE:EE5F-$EE65, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BE:EE5F  A9 A6 01     LDA #$01A6
//   $BE:EE62  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EE5F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EE5F_M0X0", 0xBEEE5F);

    KIT_BLOCK(0xBEEE5F, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x01A6);             // $BE:EE5F  LDA #$01A6
    KIT_JML(lbl::Anim_Start, 0xBEEE62); // $BE:EE62  JML $BE:80AF
}
