// Light-gravity state of the walking enemy with knock-back: the hit
// reaction CODE_BFF03C first (a hit ends the frame at the shared RTL
// CODE_BFEFE6 before any movement); then the light gravity step
// CODE_BFB142, the ageing of the collision flags, the terrain step, one
// animation tick, the contact test with the active hero (carry unused) and
// the wide off-screen check CODE_BDF4EE; RTL. The X speed is not steered.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:F005-$F01E, up to the next label CODE_BFF01F
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F005  20 3C F0     JSR $F03C
//   $BF:F008  B0 DC        BCS $EFE6
//   $BF:F00A  20 42 B1     JSR $B142
//   $BF:F00D  20 9A A8     JSR $A89A
//   $BF:F010  20 7F FB     JSR $FB7F
//   $BF:F013  22 E1 80 BE  JSL $BE:80E1
//   $BF:F017  20 0F C7     JSR $C70F
//   $BF:F01A  22 EE F4 BD  JSL $BD:F4EE
//   $BF:F01E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF005_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF005_M0X0", 0xBFF005);

    KIT_BLOCK(0xBFF005, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF03C, 0xBFF005);                                 // $BF:F005  JSR $F03C

    KIT_BLOCK(0xBFF008, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFF008, cpu->flag_c)) KIT_JMP(lbl::CODE_BFEFE6, 0xBFF008); // $BF:F008  BCS $EFE6

    KIT_BLOCK(0xBFF00A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB142, 0xBFF00A);                                 // $BF:F00A  JSR $B142

    KIT_BLOCK(0xBFF00D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFF00D);                  // $BF:F00D  JSR $A89A

    KIT_BLOCK(0xBFF010, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFF010);                    // $BF:F010  JSR $FB7F

    KIT_BLOCK(0xBFF013, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFF013);                                // $BF:F013  JSL $BE:80E1

    KIT_BLOCK(0xBFF017, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC70F, 0xBFF017);                                 // $BF:F017  JSR $C70F

    KIT_BLOCK(0xBFF01A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xBFF01A);                                 // $BF:F01A  JSL $BD:F4EE

    KIT_BLOCK(0xBFF01E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFF01E);                                                   // $BF:F01E  RTL
}
