// Sends upload list A, then list 4, list 6 (only while SequenceStepTable
// is $81E9) and list 20.
//
// Bytes reconstructed from the routine's steps and call sites.
//
// free bytes: none
// extent: $B9:9076-$9082, the routine's stated addresses, up to the next label CODE_B99083
// stated at: $B9:9076 JSR GFX_ProcessUploadList
// stated at: $B9:9079 JSR CODE_B99089
// stated at: $B9:907C JSR CODE_B9908F
// stated at: $B9:907F JSR CODE_B99083
// stated at: $B9:9082 RTS
//
// precision: reconstructed
//
//   $B9:9076  20 24 A9     JSR $A924
//   $B9:9079  20 89 90     JSR $9089
//   $B9:907C  20 8F 90     JSR $908F
//   $B9:907F  20 83 90     JSR $9083
//   $B9:9082  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B99076_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B99076_M0X0", 0xB99076);

    KIT_BLOCK(0xB99076, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB99076); // $B9:9076  JSR $A924

    KIT_BLOCK(0xB99079, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B99089, 0xB99079);           // $B9:9079  JSR $9089

    KIT_BLOCK(0xB9907C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9908F, 0xB9907C);           // $B9:907C  JSR $908F

    KIT_BLOCK(0xB9907F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B99083, 0xB9907F);           // $B9:907F  JSR $9083

    KIT_BLOCK(0xB99082, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB99082);                             // $B9:9082  RTS
}
