// Millstone Toothrat, no-position marker: dp $DD = $FE00 once the slot was freed (dp $DF keeps the
// y written just before); RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F4BF) fixes their length.
// free bytes: $B6:F4BC-$F4BD STA $DD direct page (shortest)
//
// precision: reconstructed
//
//   $B6:F4B9  A9 00 FE     LDA #$FE00
//   $B6:F4BC  85 DD        STA $DD
//   $B6:F4BE  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F4B9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F4B9_M0X0", 0xB6F4B9);

    KIT_BLOCK(0xB6F4B9, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x6B}));
    kit_lda16(cpu, 0xFE00);                               // $B6:F4B9  LDA #$FE00
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F4B9, 0xDD), cpu->a); // $B6:F4BC  STA $DD
    KIT_RTL(0xB6F4BE);                                    // $B6:F4BE  RTL
}
