// The break-up pieces: spawns the objects of the initialisation scripts
// at $B5:8985, $B5:8A53 and $B5:8A67 (CODE_B5802F, its carry not looked at, so
// every spawn is tried) and runs on into CODE_BFD298 for the last two.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D283-$D297, up to the next label CODE_BFD298
// free bytes: none
// stated at: $BF:D286 JSL CODE_B5802F
// stated at: $BF:D28D JSL CODE_B5802F
// stated at: $BF:D294 JSL CODE_B5802F
//
// precision: reconstructed
//
//   $BF:D283  A0 85 89     LDY #$8985
//   $BF:D286  22 2F 80 B5  JSL $B5:802F
//   $BF:D28A  A0 53 8A     LDY #$8A53
//   $BF:D28D  22 2F 80 B5  JSL $B5:802F
//   $BF:D291  A0 67 8A     LDY #$8A67
//   $BF:D294  22 2F 80 B5  JSL $B5:802F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD283_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD283_M0X0", 0xBFD283);

    KIT_BLOCK(0xBFD283, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8985);              // $BF:D283  LDY #$8985
    KIT_JSL(lbl::CODE_B5802F, 0xBFD286); // $BF:D286  JSL $B5:802F

    KIT_BLOCK(0xBFD28A, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8A53);              // $BF:D28A  LDY #$8A53
    KIT_JSL(lbl::CODE_B5802F, 0xBFD28D); // $BF:D28D  JSL $B5:802F

    KIT_BLOCK(0xBFD291, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8A67);              // $BF:D291  LDY #$8A67
    KIT_JSL(lbl::CODE_B5802F, 0xBFD294); // $BF:D294  JSL $B5:802F
    KIT_JMP(lbl::CODE_BFD298, 0xBFD294); // falls into $BF:D298
}
