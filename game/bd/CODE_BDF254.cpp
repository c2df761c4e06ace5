// Reload of a sprite's palette entry (A = palette id, X = slot offset): queues
// the upload into the entry the slot's attribute word selects even when it
// already holds the id; the count is left as it was.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F254-$F265 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F254  85 8C        STA $8C
//   $BD:F256  BD 69 0C     LDA $0C69,X
//   $BD:F259  EB           XBA
//   $BD:F25A  29 0E 00     AND #$000E
//   $BD:F25D  85 76        STA $76
//   $BD:F25F  20 66 F2     JSR $F266
//   $BD:F262  DE E3 1A     DEC $1AE3,X
//   $BD:F265  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF254_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF254_M0X0", 0xBDF254);

    KIT_BLOCK(0xBDF254, kit_cycles(kW16, kW16, {0x85, 0xBD, 0xEB, 0x29, 0x85, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF254, 0x8C), cpu->a);                // $BD:F254  STA $8C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF254, 0x0C69))); // $BD:F256  LDA $0C69,X
    kit_xba<kNoFlags>(cpu);                                              // $BD:F259  XBA
    kit_and16(cpu, 0x000E);                                              // $BD:F25A  AND #$000E
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF254, 0x76), cpu->a);                // $BD:F25D  STA $76
    KIT_JSR(lbl::CODE_BDF266, 0xBDF25F);                                 // $BD:F25F  JSR $F266

    KIT_BLOCK(0xBDF262, kit_cycles(kW16, kW16, {0xDE, 0x6B}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x1AE3));                              // $BD:F262  DEC $1AE3,X
    KIT_RTL(0xBDF265);                                                   // $BD:F265  RTL
}
