// Starts hero animation A through Player_SetAnimation unless it is already
// the hero's current animation $16AD.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: $BF:A9B3 $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:A9B3 block
// stated at: $BF:A9BA block
// stated at: $BF:A9BA JSL Player_SetAnimation
// stated at: $BF:A9BE block
// stated at: $BF:A9BE RTS
//
// precision: reconstructed
//
//   $BF:A9B3  A4 84        LDY $84  // cycles 11
//   $BF:A9B5  D9 AD 16     CMP $16AD,Y
//   $BF:A9B8  F0 04        BEQ $A9BE
//   $BF:A9BA  22 A4 80 BE  JSL $BE:80A4  // cycles 8
//   $BF:A9BE  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA9B3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA9B3_M0X0", 0xBFA9B3);

    KIT_BLOCK(0xBFA9B3, kit_cycles(kW16, kW16, {0xA4, 0xD9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA9B3, 0x84))); // $BF:A9B3  LDY $84
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA9B3, 0x16AD)));  // $BF:A9B5  CMP $16AD,Y
    if (kit_branch(cpu, 0xBFA9B3, cpu->flag_z)) goto block_A9BE;         // $BF:A9B8  BEQ $A9BE

    KIT_BLOCK(0xBFA9BA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_SetAnimation, 0xBFA9BA);                         // $BF:A9BA  JSL $BE:80A4

block_A9BE:
    KIT_BLOCK(0xBFA9BE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA9BE);                                                   // $BF:A9BE  RTS
}
