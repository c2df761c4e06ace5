// Small flier state 4: the hit test, one movement-script step, the movement step.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B6:94D7 block
// stated at: $B6:94DB block
// stated at: $B6:94DD block
// stated at: $B6:94E0 block
//
// precision: reconstructed
//
//   $B6:94D7  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:94DB  B0 C4        BCS $94A1
//   $B6:94DD  20 34 95     JSR $9534
//   $B6:94E0  4C 03 94     JMP $9403
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B694D7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B694D7_M0X0", 0xB694D7);

    KIT_BLOCK(0xB694D7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6C9, 0xB694D7);                                 // $B6:94D7  JSL $BF:C6C9

    KIT_BLOCK(0xB694DB, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB694DB, cpu->flag_c)) KIT_JMP(lbl::CODE_B694A1, 0xB694DB); // $B6:94DB  BCS $94A1

    KIT_BLOCK(0xB694DD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69534, 0xB694DD);                                 // $B6:94DD  JSR $9534

    KIT_BLOCK(0xB694E0, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B69403, 0xB694E0);                                 // $B6:94E0  JMP $9403
}
