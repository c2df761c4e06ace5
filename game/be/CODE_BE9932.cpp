// Script callback: hands over to the game-flow transition that leaves the
// level (CODE_808131: game over or the next screen). In the game's flow
// that call ends in the idle loop's wait and never comes back; the RTL
// behind it runs only if it does.
//
// Bytes reconstructed from the routine's steps; the return address
// ($BE:9935 pushed) and the RTL at $BE:9936 fix them.
//
// free bytes: none
// stated at: $BE:9932 JSL CODE_808131
// stated at: $BE:9936 RTL
//
// precision: reconstructed
//
//   $BE:9932  22 31 81 80  JSL $80:8131
//   $BE:9936  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE9932_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE9932_M0X0", 0xBE9932);

    KIT_BLOCK(0xBE9932, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_808131, 0xBE9932); // $BE:9932  JSL $80:8131

    KIT_BLOCK(0xBE9936, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE9936);                   // $BE:9936  RTL
}
