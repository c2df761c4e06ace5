// Script callback: the current hero's action word $16E5 + HeroIndex becomes
// 4; X is left holding HeroIndex.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length, and with it the direct-page load of HeroIndex.
//
// free bytes: $BE:B233-$B234 LDX $84 direct page, which the fixed length takes (stated)
//
// precision: reconstructed
//
//   $BE:B233  A6 84        LDX $84
//   $BE:B235  A9 04 00     LDA #$0004
//   $BE:B238  9D E5 16     STA $16E5,X
//   $BE:B23B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_B233_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_B233_M0X0", 0xBEB233);

    KIT_BLOCK(0xBEB233, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEB233, 0x84))); // $BE:B233  LDX $84
    kit_lda16(cpu, 0x0004);                                              // $BE:B235  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x16E5), cpu->a);                       // $BE:B238  STA $16E5,X
    KIT_RTL(0xBEB23B);                                                   // $BE:B23B  RTL
}
