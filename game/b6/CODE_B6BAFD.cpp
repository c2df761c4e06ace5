// Nut-throwing Baldwing, state 2 (knocked out): shared state routine $64,
// one animation tick, then CODE_BDF421, which despawns it outside the
// narrow window.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B6:BAFD block
// stated at: $B6:BB04 block
// stated at: $B6:BB08 block
//
// precision: reconstructed
//
//   $B6:BAFD  A9 64 00     LDA #$0064
//   $B6:BB00  22 75 F1 BF  JSL $BF:F175
//   $B6:BB04  22 E1 80 BE  JSL $BE:80E1
//   $B6:BB08  5C 21 F4 BD  JML $BD:F421
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BAFD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BAFD_M0X0", 0xB6BAFD);

    KIT_BLOCK(0xB6BAFD, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0064);                              // $B6:BAFD  LDA #$0064
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6BB00); // $B6:BB00  JSL $BF:F175

    KIT_BLOCK(0xB6BB04, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6BB04);                // $B6:BB04  JSL $BE:80E1

    KIT_BLOCK(0xB6BB08, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xB6BB08);                 // $B6:BB08  JML $BD:F421
}
