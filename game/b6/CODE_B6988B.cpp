// Spawn-barrel release routine: spawns one enemy from the initialisation
// script $B5:8D6B into a main slot (2 to 28, with a VRAM block); on success
// places it at the barrel's opening (CODE_B698DB) and gives it the barrel's
// release parameter as its speed setting and facing, with the vertical
// speed by direction code (CODE_B698AB). Reached only by its address, from
// the barrel's release list.
//
// Bytes assembled from the routine's instructions.
//
// stated at: $B6:988E JSL CODE_B5804C
// stated at: $B6:9894 JSR CODE_B698DB
// stated at: $B6:9897 JSR CODE_B698AB
// stated at: $B6:989A RTS
//
// precision: instruction
//
//   $B6:988B  A0 6B 8D     LDY #$8D6B
//   $B6:988E  22 4C 80 B5  JSL $B5:804C
//   $B6:9892  B0 06        BCS $989A
//   $B6:9894  20 DB 98     JSR $98DB
//   $B6:9897  20 AB 98     JSR $98AB
//   $B6:989A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6988B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6988B_M0X0", 0xB6988B);

    KIT_BLOCK(0xB6988B, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8D6B);                                      // $B6:988B  LDY #$8D6B
    KIT_JSL(lbl::CODE_B5804C, 0xB6988E);                         // $B6:988E  JSL $B5:804C

    KIT_BLOCK(0xB69892, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB69892, cpu->flag_c)) goto block_989A; // $B6:9892  BCS $989A

    KIT_BLOCK(0xB69894, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B698DB, 0xB69894);                         // $B6:9894  JSR $98DB

    KIT_BLOCK(0xB69897, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B698AB, 0xB69897);                         // $B6:9897  JSR $98AB

block_989A:
    KIT_BLOCK(0xB6989A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6989A);                                           // $B6:989A  RTS
}
