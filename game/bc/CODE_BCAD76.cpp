// Requests the selected sound effect SelectedEffectNumber ($1B3D) twice in a
// row through Sound_QueueSFX_Far, loading it again for the second request.
// RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:AD76-$AD84 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AD76  AD 3D 1B     LDA $1B3D
//   $BC:AD79  22 09 FB BF  JSL $BF:FB09
//   $BC:AD7D  AD 3D 1B     LDA $1B3D
//   $BC:AD80  22 09 FB BF  JSL $BF:FB09
//   $BC:AD84  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAD76_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAD76_M0X0", 0xBCAD76);

    KIT_BLOCK(0xBCAD76, kit_cycles(kW16, kW16, {0xAD, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3D))); // $BC:AD76  LDA $1B3D
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBCAD79);          // $BC:AD79  JSL $BF:FB09

    KIT_BLOCK(0xBCAD7D, kit_cycles(kW16, kW16, {0xAD, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3D))); // $BC:AD7D  LDA $1B3D
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBCAD80);          // $BC:AD80  JSL $BF:FB09

    KIT_BLOCK(0xBCAD84, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCAD84);                                   // $BC:AD84  RTS
}
