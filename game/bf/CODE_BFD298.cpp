// The last two break-up pieces: spawns the objects of initialisation
// scripts $B5:8A7B and $B5:8A8F (CODE_B5802F, its carry not looked at);
// RTS.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D298-$D2A6, up to the next label CODE_BFD2A7
// free bytes: none
// stated at: $BF:D29B JSL CODE_B5802F
// stated at: $BF:D2A2 JSL CODE_B5802F
// stated at: $BF:D2A6 RTS
//
// precision: reconstructed
//
//   $BF:D298  A0 7B 8A     LDY #$8A7B
//   $BF:D29B  22 2F 80 B5  JSL $B5:802F
//   $BF:D29F  A0 8F 8A     LDY #$8A8F
//   $BF:D2A2  22 2F 80 B5  JSL $B5:802F
//   $BF:D2A6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD298_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD298_M0X0", 0xBFD298);

    KIT_BLOCK(0xBFD298, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8A7B);              // $BF:D298  LDY #$8A7B
    KIT_JSL(lbl::CODE_B5802F, 0xBFD29B); // $BF:D29B  JSL $B5:802F

    KIT_BLOCK(0xBFD29F, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8A8F);              // $BF:D29F  LDY #$8A8F
    KIT_JSL(lbl::CODE_B5802F, 0xBFD2A2); // $BF:D2A2  JSL $B5:802F

    KIT_BLOCK(0xBFD2A6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFD2A6);                   // $BF:D2A6  RTS
}
