// Far check with the widened scanner window: inside returns with the carry
// clear; outside the sprite is despawned through Sprite_Despawn, its
// PlacementFlags byte left as it is. The bytes are reconstructed from the
// routine's steps.
//
// free bytes: none
// stated at: $BC:BC98 block
// stated at: $BC:BC98 JSR CODE_BCBC77
// stated at: $BC:BC9B block
// stated at: $BC:BC9D block
// stated at: $BC:BCA1 block
// stated at: $BC:BCA1 RTL
//
// precision: reconstructed
//
//   $BC:BC98  20 77 BC     JSR $BC77
//   $BC:BC9B  90 04        BCC $BCA1
//   $BC:BC9D  5C 76 F4 BD  JML $BD:F476
//   $BC:BCA1  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBC98_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBC98_M0X0", 0xBCBC98);

    KIT_BLOCK(0xBCBC98, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCBC77, 0xBCBC98);                          // $BC:BC98  JSR $BC77

    KIT_BLOCK(0xBCBC9B, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBCBC9B, !cpu->flag_c)) goto block_BCA1; // $BC:BC9B  BCC $BCA1

    KIT_BLOCK(0xBCBC9D, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xBCBC9D);                       // $BC:BC9D  JML $BD:F476

block_BCA1:
    KIT_BLOCK(0xBCBCA1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCBCA1);                                            // $BC:BCA1  RTL
}
