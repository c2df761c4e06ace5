// Timer state 2, countdown: nothing while bit 15 of $0684 (a large token's
// bonus) is set; otherwise $052F = 60, the tick divider CODE_B6F91F and the
// digit display CODE_B6F99D.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call sites fix the instruction lengths.
//
// extent: $B6:F888-$F899, the routine's stated addresses
// free bytes: none
// stated at: $B6:F88D block
// stated at: $B6:F893 JSR CODE_B6F91F
// stated at: $B6:F896 block
// stated at: $B6:F896 JSR CODE_B6F99D
// stated at: $B6:F899 block
// stated at: $B6:F899 RTL
//
// precision: reconstructed
//
//   $B6:F888  AD 84 06     LDA $0684
//   $B6:F88B  30 0C        BMI $F899
//   $B6:F88D  A9 3C 00     LDA #$003C
//   $B6:F890  8D 2F 05     STA $052F
//   $B6:F893  20 1F F9     JSR $F91F
//   $B6:F896  20 9D F9     JSR $F99D
//   $B6:F899  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F888_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F888_M0X0", 0xB6F888);

    KIT_BLOCK(0xB6F888, kit_cycles(kW16, kW16, {0xAD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0684)));         // $B6:F888  LDA $0684
    if (kit_branch(cpu, 0xB6F888, cpu->flag_n)) goto block_F899; // $B6:F88B  BMI $F899

    KIT_BLOCK(0xB6F88D, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x20}));
    kit_lda16(cpu, 0x003C);                                      // $B6:F88D  LDA #$003C
    kit_wr16(cpu, kit_abs(cpu, 0x052F), cpu->a);                 // $B6:F890  STA $052F
    KIT_JSR(lbl::CODE_B6F91F, 0xB6F893);                         // $B6:F893  JSR $F91F

    KIT_BLOCK(0xB6F896, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6F99D, 0xB6F896);                         // $B6:F896  JSR $F99D

block_F899:
    KIT_BLOCK(0xB6F899, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F899);                                           // $B6:F899  RTL
}
