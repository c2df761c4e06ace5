// Shark and piranha enemies, state 1 (dying): entry $64 of the shared
// state-routine table moves it, its animation advances, and the narrow
// off-screen check removes it once it has left the view. No hit or contact
// test runs.
//
// Bytes assembled from the routine's instructions.
//
// stated at: $B6:A98A JSL Anim_Advance
// stated at: $B6:A98E JML
//
// precision: instruction
//
//   $B6:A983  A9 64 00     LDA #$0064
//   $B6:A986  22 75 F1 BF  JSL $BF:F175
//   $B6:A98A  22 E1 80 BE  JSL $BE:80E1
//   $B6:A98E  5C 21 F4 BD  JML $BD:F421
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A983_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A983_M0X0", 0xB6A983);

    KIT_BLOCK(0xB6A983, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0064);                              // $B6:A983  LDA #$0064
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6A986); // $B6:A986  JSL $BF:F175

    KIT_BLOCK(0xB6A98A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6A98A);                // $B6:A98A  JSL $BE:80E1

    KIT_BLOCK(0xB6A98E, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xB6A98E);                 // $B6:A98E  JML $BD:F421
}
