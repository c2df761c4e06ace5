// A mount entry's request: Y = the current hero's index (DP $82 - 2), the
// mount type word $0516 = A (one word for both heroes) and the hero's mount
// word = 1, a request the hero set-up turns into a spawned mount; A = 1.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80877B exactly.
// free bytes: $80:876F-$8770 DEY, DEY for "DP $82 - 2" (shortest)
//
// precision: reconstructed
//
//   $80:876D  A4 82        LDY $82
//   $80:876F  88           DEY
//   $80:8770  88           DEY
//   $80:8771  8D 16 05     STA $0516
//   $80:8774  A9 01 00     LDA #$0001
//   $80:8777  99 12 05     STA $0512,Y
//   $80:877A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80876D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80876D_M0X0", 0x80876D);

    KIT_BLOCK(0x80876D, kit_cycles(kW16, kW16, {0xA4, 0x88, 0x88, 0x8D, 0xA9, 0x99, 0x60}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80876D, 0x82))); // $80:876D  LDY $82
    kit_dey16<kNoFlags>(cpu);                                            // $80:876F  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $80:8770  DEY
    kit_wr16(cpu, kit_abs(cpu, 0x0516), cpu->a);                         // $80:8771  STA $0516
    kit_lda16(cpu, 0x0001);                                              // $80:8774  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x0512), cpu->a);                       // $80:8777  STA $0512,Y
    KIT_RTS(0x80877A);                                                   // $80:877A  RTS
}
