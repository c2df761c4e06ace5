// Item reaction posting message 4: MinigameMessage = $FF04, the argument left as it is. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:CF52) fixes their length.
// free bytes: $B6:CF49-$CF4A LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CF49  A6 82        LDX $82
//   $B6:CF4B  A9 04 FF     LDA #$FF04
//   $B6:CF4E  9D C5 14     STA $14C5,X
//   $B6:CF51  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CF49_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CF49_M0X0", 0xB6CF49);

    KIT_BLOCK(0xB6CF49, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CF49, 0x82))); // $B6:CF49  LDX $82
    kit_lda16(cpu, 0xFF04);                                              // $B6:CF4B  LDA #$FF04
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:CF4E  STA $14C5,X
    KIT_RTL(0xB6CF51);                                                   // $B6:CF51  RTL
}
