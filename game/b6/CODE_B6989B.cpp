// Spawn-barrel release routine: spawns one enemy from the initialisation
// script $B5:8D81 into a main slot (2 to 28, with a VRAM block); on success
// places it at the barrel's opening (CODE_B698DB) and gives it the barrel's
// release parameter as its speed setting and facing, with the vertical
// speed by direction code (CODE_B698AB). Reached only by its address, from
// the barrel's release list.
//
// Bytes assembled from the routine's instructions.
//
// stated at: $B6:989E JSL CODE_B5804C
// stated at: $B6:98A4 JSR CODE_B698DB
// stated at: $B6:98A7 JSR CODE_B698AB
// stated at: $B6:98AA RTS
//
// precision: instruction
//
//   $B6:989B  A0 81 8D     LDY #$8D81
//   $B6:989E  22 4C 80 B5  JSL $B5:804C
//   $B6:98A2  B0 06        BCS $98AA
//   $B6:98A4  20 DB 98     JSR $98DB
//   $B6:98A7  20 AB 98     JSR $98AB
//   $B6:98AA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6989B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6989B_M0X0", 0xB6989B);

    KIT_BLOCK(0xB6989B, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8D81);                                      // $B6:989B  LDY #$8D81
    KIT_JSL(lbl::CODE_B5804C, 0xB6989E);                         // $B6:989E  JSL $B5:804C

    KIT_BLOCK(0xB698A2, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB698A2, cpu->flag_c)) goto block_98AA; // $B6:98A2  BCS $98AA

    KIT_BLOCK(0xB698A4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B698DB, 0xB698A4);                         // $B6:98A4  JSR $98DB

    KIT_BLOCK(0xB698A7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B698AB, 0xB698A7);                         // $B6:98A7  JSR $98AB

block_98AA:
    KIT_BLOCK(0xB698AA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB698AA);                                           // $B6:98AA  RTS
}
