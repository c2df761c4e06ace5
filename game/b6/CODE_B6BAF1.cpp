// Nut-throwing Baldwing, state 1 (throwing): a hit knocks it out; else one
// animation tick here and one more in the common end.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BAFB BRA, not JMP (shortest)
// stated at: $B6:BAF1 block
// stated at: $B6:BAF5 block
// stated at: $B6:BAF7 block
// stated at: $B6:BAFB block
//
// precision: reconstructed
//
//   $B6:BAF1  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:BAF5  B0 B9        BCS $BAB0
//   $B6:BAF7  22 E1 80 BE  JSL $BE:80E1
//   $B6:BAFB  80 AB        BRA $BAA8
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BAF1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BAF1_M0X0", 0xB6BAF1);

    KIT_BLOCK(0xB6BAF1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6C9, 0xB6BAF1);                                 // $B6:BAF1  JSL $BF:C6C9

    KIT_BLOCK(0xB6BAF5, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6BAF5, cpu->flag_c)) KIT_JMP(lbl::CODE_B6BAB0, 0xB6BAF5); // $B6:BAF5  BCS $BAB0

    KIT_BLOCK(0xB6BAF7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6BAF7);                                // $B6:BAF7  JSL $BE:80E1

    KIT_BLOCK(0xB6BAFB, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_B6BAA8, 0xB6BAFB);                                 // $B6:BAFB  BRA $BAA8
}
