// Spawn-barrel release routine: spawns one enemy from the initialisation
// script $B5:8D3F into a main slot (2 to 28, with a VRAM block); on success
// places it at the barrel's opening (CODE_B698DB) and gives it the barrel's
// release parameter as its speed setting and facing, with the vertical
// speed by direction code (CODE_B698AB). Reached only by its address, from
// the barrel's release list.
//
// Bytes assembled from the routine's instructions.
//
// stated at: $B6:986E JSL CODE_B5804C
// stated at: $B6:9872 block
// stated at: $B6:9874 JSR CODE_B698DB
// stated at: $B6:9877 JSR CODE_B698AB
// stated at: $B6:987A RTS
//
// precision: instruction
//
//   $B6:986B  A0 3F 8D     LDY #$8D3F
//   $B6:986E  22 4C 80 B5  JSL $B5:804C
//   $B6:9872  B0 06        BCS $987A
//   $B6:9874  20 DB 98     JSR $98DB
//   $B6:9877  20 AB 98     JSR $98AB
//   $B6:987A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6986B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6986B_M0X0", 0xB6986B);

    KIT_BLOCK(0xB6986B, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8D3F);                                      // $B6:986B  LDY #$8D3F
    KIT_JSL(lbl::CODE_B5804C, 0xB6986E);                         // $B6:986E  JSL $B5:804C

    KIT_BLOCK(0xB69872, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB69872, cpu->flag_c)) goto block_987A; // $B6:9872  BCS $987A

    KIT_BLOCK(0xB69874, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B698DB, 0xB69874);                         // $B6:9874  JSR $98DB

    KIT_BLOCK(0xB69877, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B698AB, 0xB69877);                         // $B6:9877  JSR $98AB

block_987A:
    KIT_BLOCK(0xB6987A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6987A);                                           // $B6:987A  RTS
}
