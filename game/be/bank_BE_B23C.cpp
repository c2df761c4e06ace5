// Script callback: the current hero's action word $16E5 + HeroIndex becomes
// 0; X is left holding HeroIndex.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:B23C-$B23D LDX $84 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:B23C  A6 84        LDX $84
//   $BE:B23E  9E E5 16     STZ $16E5,X
//   $BE:B241  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_B23C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_B23C_M0X0", 0xBEB23C);

    KIT_BLOCK(0xBEB23C, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEB23C, 0x84))); // $BE:B23C  LDX $84
    kit_wr16(cpu, kit_abs_x(cpu, 0x16E5), 0);                     // $BE:B23E  STZ $16E5,X
    KIT_RTL(0xBEB241);                                            // $BE:B241  RTL
}
