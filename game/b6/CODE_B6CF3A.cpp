// Item reaction posting message 3: MinigameMessage = $FF03, MinigameParam = $0040. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:CF49) fixes their length.
// free bytes: $B6:CF3A-$CF3B LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CF3A  A6 82        LDX $82
//   $B6:CF3C  A9 03 FF     LDA #$FF03
//   $B6:CF3F  9D C5 14     STA $14C5,X
//   $B6:CF42  A9 40 00     LDA #$0040
//   $B6:CF45  9D F9 14     STA $14F9,X
//   $B6:CF48  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CF3A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CF3A_M0X0", 0xB6CF3A);

    KIT_BLOCK(0xB6CF3A, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6CF3A, 0x82))); // $B6:CF3A  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFF03);                                    // $B6:CF3C  LDA #$FF03
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:CF3F  STA $14C5,X
    kit_lda16(cpu, 0x0040);                                              // $B6:CF42  LDA #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:CF45  STA $14F9,X
    KIT_RTL(0xB6CF48);                                                   // $B6:CF48  RTL
}
