// Item reaction posting message 5: MinigameMessage = $FF05, the argument left as it is. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:CF5B) fixes their length.
// free bytes: $B6:CF52-$CF53 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CF52  A6 82        LDX $82
//   $B6:CF54  A9 05 FF     LDA #$FF05
//   $B6:CF57  9D C5 14     STA $14C5,X
//   $B6:CF5A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CF52_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CF52_M0X0", 0xB6CF52);

    KIT_BLOCK(0xB6CF52, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CF52, 0x82))); // $B6:CF52  LDX $82
    kit_lda16(cpu, 0xFF05);                                              // $B6:CF54  LDA #$FF05
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:CF57  STA $14C5,X
    KIT_RTL(0xB6CF5A);                                                   // $B6:CF5A  RTL
}
