// Minecart: priority bits 13-12 of the attribute word $0C69,X := %10, the other bits kept ($2000
// EOR word, AND $3000, EOR word). Returns A = the new word; X and Y kept.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9E67) fixes their length.
// free bytes: $B6:9E5D-$9E5F AND #$3000 for the step's bit test (mnemonic)
// stated at: $B6:9E66 RTS
//
// precision: reconstructed
//
//   $B6:9E57  A9 00 20     LDA #$2000
//   $B6:9E5A  5D 69 0C     EOR $0C69,X
//   $B6:9E5D  29 00 30     AND #$3000
//   $B6:9E60  5D 69 0C     EOR $0C69,X
//   $B6:9E63  9D 69 0C     STA $0C69,X
//   $B6:9E66  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69E57_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69E57_M0X0", 0xB69E57);

    KIT_BLOCK(0xB69E57, kit_cycles(kW16, kW16, {0xA9, 0x5D, 0x29, 0x5D, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x2000);                                    // $B6:9E57  LDA #$2000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69E57, 0x0C69))); // $B6:9E5A  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x3000);                                    // $B6:9E5D  AND #$3000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69E57, 0x0C69)));  // $B6:9E60  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:9E63  STA $0C69,X
    KIT_RTS(0xB69E66);                                                   // $B6:9E66  RTS
}
