// Hit handler of the plain-release item cache: records its level placement
// as used (CODE_BCBC37), frees its slot (Sprite_Despawn), then the release
// CODE_BFE1CA; a cache that shows a frame ($0D11,X not 0) also spawns the
// templates $8B59 and $8B6F through CODE_B5802F, a hidden one continues in
// the release alone (one BEQ into CODE_BFE1CA, whose RTS ends the handler).
// Since the slot is free before the release, the item may take the cache's
// own slot and block.
//
// Bytes reconstructed from the routine's steps; its calls and its extent up
// to the next label ($BF:E1CA, 33 bytes) fix the lengths.
// extent: $BF:E1A9-$E1C9, up to the next label CODE_BFE1CA
// free bytes: $BF:E1B1 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BF:E1A9  22 37 BC BC  JSL $BC:BC37
//   $BF:E1AD  22 76 F4 BD  JSL $BD:F476
//   $BF:E1B1  A6 82        LDX $82
//   $BF:E1B3  BD 11 0D     LDA $0D11,X
//   $BF:E1B6  F0 12        BEQ $E1CA
//   $BF:E1B8  20 CA E1     JSR $E1CA
//   $BF:E1BB  A0 59 8B     LDY #$8B59
//   $BF:E1BE  22 2F 80 B5  JSL $B5:802F
//   $BF:E1C2  A0 6F 8B     LDY #$8B6F
//   $BF:E1C5  22 2F 80 B5  JSL $B5:802F
//   $BF:E1C9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE1A9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE1A9_M0X0", 0xBFE1A9);

    KIT_BLOCK(0xBFE1A9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBC37, 0xBFE1A9);                                 // $BF:E1A9  JSL $BC:BC37

    KIT_BLOCK(0xBFE1AD, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xBFE1AD);                              // $BF:E1AD  JSL $BD:F476

    KIT_BLOCK(0xBFE1B1, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE1B1, 0x82))); // $BF:E1B1  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE1B1, 0x0D11)));  // $BF:E1B3  LDA $0D11,X
    if (kit_branch(cpu, 0xBFE1B1, cpu->flag_z)) KIT_JMP(lbl::CODE_BFE1CA, 0xBFE1B6); // $BF:E1B6  BEQ $E1CA

    KIT_BLOCK(0xBFE1B8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE1CA, 0xBFE1B8);                                 // $BF:E1B8  JSR $E1CA

    KIT_BLOCK(0xBFE1BB, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8B59);                                              // $BF:E1BB  LDY #$8B59
    KIT_JSL(lbl::CODE_B5802F, 0xBFE1BE);                                 // $BF:E1BE  JSL $B5:802F

    KIT_BLOCK(0xBFE1C2, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8B6F);                                              // $BF:E1C2  LDY #$8B6F
    KIT_JSL(lbl::CODE_B5802F, 0xBFE1C5);                                 // $BF:E1C5  JSL $B5:802F

    KIT_BLOCK(0xBFE1C9, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFE1C9);                                                   // $BF:E1C9  RTS
}
