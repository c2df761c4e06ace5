// Barrel-throwing ape, state 2 (throwing): the hit test (a hit goes to the hit reaction
// CODE_B69B91), else the animation and contact step (CODE_B69B5C); the countdown is not touched.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9B91) fixes their length.
// free bytes: $B6:9B8F-$9B90 BRA $9B5C over JMP (shortest)
//
// precision: reconstructed
//
//   $B6:9B89  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:9B8D  B0 02        BCS $9B91
//   $B6:9B8F  80 CB        BRA $9B5C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69B89_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69B89_M0X0", 0xB69B89);

    KIT_BLOCK(0xB69B89, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6C9, 0xB69B89);                                 // $B6:9B89  JSL $BF:C6C9

    KIT_BLOCK(0xB69B8D, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB69B8D, cpu->flag_c)) KIT_JMP(lbl::CODE_B69B91, 0xB69B8D); // $B6:9B8D  BCS $9B91

    KIT_BLOCK(0xB69B8F, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_B69B5C, 0xB69B8F);                                 // $B6:9B8F  BRA $9B5C
}
