// Hit handler of the piece-release item cache: the release CODE_BFE1CA,
// the templates $8B59 and $8B6F through CODE_B5802F (whatever the frame
// word), then the placement record CODE_BCBC37 and Sprite_Despawn; RTS.
// The cache still holds its slot and VRAM block while the release spawns.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:E18F-$E1A8, up to the next label CODE_BFE1A9
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E18F  20 CA E1     JSR $E1CA
//   $BF:E192  A0 59 8B     LDY #$8B59
//   $BF:E195  22 2F 80 B5  JSL $B5:802F
//   $BF:E199  A0 6F 8B     LDY #$8B6F
//   $BF:E19C  22 2F 80 B5  JSL $B5:802F
//   $BF:E1A0  22 37 BC BC  JSL $BC:BC37
//   $BF:E1A4  22 76 F4 BD  JSL $BD:F476
//   $BF:E1A8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE18F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE18F_M0X0", 0xBFE18F);

    KIT_BLOCK(0xBFE18F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE1CA, 0xBFE18F);    // $BF:E18F  JSR $E1CA

    KIT_BLOCK(0xBFE192, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8B59);                 // $BF:E192  LDY #$8B59
    KIT_JSL(lbl::CODE_B5802F, 0xBFE195);    // $BF:E195  JSL $B5:802F

    KIT_BLOCK(0xBFE199, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8B6F);                 // $BF:E199  LDY #$8B6F
    KIT_JSL(lbl::CODE_B5802F, 0xBFE19C);    // $BF:E19C  JSL $B5:802F

    KIT_BLOCK(0xBFE1A0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBC37, 0xBFE1A0);    // $BF:E1A0  JSL $BC:BC37

    KIT_BLOCK(0xBFE1A4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xBFE1A4); // $BF:E1A4  JSL $BD:F476

    KIT_BLOCK(0xBFE1A8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFE1A8);                      // $BF:E1A8  RTS
}
