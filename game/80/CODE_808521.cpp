// Withdraws the palette upload queued last: the write index $1AD1 of the
// palette upload queue = (index - 1) AND $000F (0 becomes 15, bits above the
// low four cleared); the read index is not consulted, so with an empty queue
// the write index ends one step behind the read index (game behaviour: the
// index stays inside the ring). A holds the new index; X and Y are kept.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80852C exactly, which takes the subtraction of 1 as DEC A.
// free bytes: $80:8524 DEC A for "subtract 1", the extent leaving no room for SEC, SBC (shortest)
//
// precision: reconstructed
//
//   $80:8521  AD D1 1A     LDA $1AD1
//   $80:8524  3A           DEC A
//   $80:8525  29 0F 00     AND #$000F
//   $80:8528  8D D1 1A     STA $1AD1
//   $80:852B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808521_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808521_M0X0", 0x808521);

    KIT_BLOCK(0x808521, kit_cycles(kW16, kW16, {0xAD, 0x3A, 0x29, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AD1))); // $80:8521  LDA $1AD1
    kit_dec_a16<kNoFlags>(cpu);                                    // $80:8524  DEC A
    kit_and16(cpu, 0x000F);                                        // $80:8525  AND #$000F
    kit_wr16(cpu, kit_abs(cpu, 0x1AD1), cpu->a);                   // $80:8528  STA $1AD1
    KIT_RTS(0x80852B);                                             // $80:852B  RTS
}
