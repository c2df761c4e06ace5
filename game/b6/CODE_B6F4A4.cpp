// Millstone Toothrat, freed-slot test: when the window check has just freed the slot (type word
// $0D45 = 0) on to the no-position marker CODE_B6F4B9, else RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F4AC) fixes their length.
// free bytes: $B6:F4A4-$F4A5 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:F4A4  A6 82        LDX $82
//   $B6:F4A6  BD 45 0D     LDA $0D45,X
//   $B6:F4A9  F0 0E        BEQ $F4B9
//   $B6:F4AB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F4A4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F4A4_M0X0", 0xB6F4A4);

    KIT_BLOCK(0xB6F4A4, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F4A4, 0x82))); // $B6:F4A4  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F4A4, 0x0D45)));  // $B6:F4A6  LDA $0D45,X
    if (kit_branch(cpu, 0xB6F4A4, cpu->flag_z)) KIT_JMP(lbl::CODE_B6F4B9, 0xB6F4A9); // $B6:F4A9  BEQ $F4B9

    KIT_BLOCK(0xB6F4AB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F4AB);                                                   // $B6:F4AB  RTL
}
