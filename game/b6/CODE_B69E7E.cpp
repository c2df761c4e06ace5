// Minecart: one rolling step without vertical motion (X = the cart): Y speed 0, the move by the
// speeds (Sprite_ApplyVelocity_Map), the priorities of the cart and its links, the track, frame,
// ride-end, rider-position and rider-frame steps. Near return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9E97) fixes their length.
// free bytes: none
// stated at: $B6:9E81 JSR Sprite_ApplyVelocity_Map
// stated at: $B6:9E84 JSR CODE_B69E42
// stated at: $B6:9E87 JSR CODE_B6A249
// stated at: $B6:9E8A JSR CODE_B6A2FC
// stated at: $B6:9E8D JSR CODE_B69FF4
// stated at: $B6:9E90 JSR CODE_B6A01F
// stated at: $B6:9E93 JSR CODE_B6A0CB
// stated at: $B6:9E96 RTS
//
// precision: reconstructed
//
//   $B6:9E7E  9E F1 0E     STZ $0EF1,X
//   $B6:9E81  20 90 93     JSR $9390
//   $B6:9E84  20 42 9E     JSR $9E42
//   $B6:9E87  20 49 A2     JSR $A249
//   $B6:9E8A  20 FC A2     JSR $A2FC
//   $B6:9E8D  20 F4 9F     JSR $9FF4
//   $B6:9E90  20 1F A0     JSR $A01F
//   $B6:9E93  20 CB A0     JSR $A0CB
//   $B6:9E96  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69E7E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69E7E_M0X0", 0xB69E7E);

    KIT_BLOCK(0xB69E7E, kit_cycles(kW16, kW16, {0x9E, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);         // $B6:9E7E  STZ $0EF1,X
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB69E81); // $B6:9E81  JSR $9390

    KIT_BLOCK(0xB69E84, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69E42, 0xB69E84);              // $B6:9E84  JSR $9E42

    KIT_BLOCK(0xB69E87, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A249, 0xB69E87);              // $B6:9E87  JSR $A249

    KIT_BLOCK(0xB69E8A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69E8A);              // $B6:9E8A  JSR $A2FC

    KIT_BLOCK(0xB69E8D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69FF4, 0xB69E8D);              // $B6:9E8D  JSR $9FF4

    KIT_BLOCK(0xB69E90, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A01F, 0xB69E90);              // $B6:9E90  JSR $A01F

    KIT_BLOCK(0xB69E93, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A0CB, 0xB69E93);              // $B6:9E93  JSR $A0CB

    KIT_BLOCK(0xB69E96, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB69E96);                                // $B6:9E96  RTS
}
