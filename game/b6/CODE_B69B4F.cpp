// Barrel-throwing ape, state 0 (waiting): the hit test first (a hit goes to the hit reaction
// CODE_B69B91 and leaves the countdown alone), then the countdown $14C5: once negative the throw
// starts (CODE_B69B65), else the animation and contact step (CODE_B69B5C, which follows it).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9B5C) fixes their length.
// free bytes: $B6:9B55-$9B56 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:9B4F  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:9B53  B0 3C        BCS $9B91
//   $B6:9B55  A6 82        LDX $82
//   $B6:9B57  DE C5 14     DEC $14C5,X
//   $B6:9B5A  30 09        BMI $9B65
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69B4F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69B4F_M0X0", 0xB69B4F);

    KIT_BLOCK(0xB69B4F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6C9, 0xB69B4F);                                 // $B6:9B4F  JSL $BF:C6C9

    KIT_BLOCK(0xB69B53, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB69B53, cpu->flag_c)) KIT_JMP(lbl::CODE_B69B91, 0xB69B53); // $B6:9B53  BCS $9B91

    KIT_BLOCK(0xB69B55, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69B55, 0x82))); // $B6:9B55  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x14C5));                              // $B6:9B57  DEC $14C5,X
    if (kit_branch(cpu, 0xB69B55, cpu->flag_n)) KIT_JMP(lbl::CODE_B69B65, 0xB69B5A); // $B6:9B5A  BMI $9B65
    KIT_JMP(lbl::CODE_B69B5C, 0xB69B5A);                                 // falls into $B6:9B5C
}
