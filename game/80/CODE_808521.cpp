// Withdraws the palette upload queued last: the write index $1AD1 of the
// palette upload queue = (index - 1) AND $000F (0 becomes 15, bits above the
// low four cleared); the read index is not consulted, so with an empty queue
// the write index ends one step behind the read index (game behaviour: the
// index stays inside the ring). A holds the new index; X and Y are kept.
//
// Described by its steps without block addresses: it yields only at its
// entry, and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_808521_ns {

constexpr uint16_t kPaletteQueueWrite = 0x1AD1;

KIT_EFFECT_BODY(palette_queue_back) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x3A, 0x29, 0x8D, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, kPaletteQueueWrite)));  // LDA $1AD1
    kit_dec_a16(cpu);                                                 // DEC A
    kit_and16(cpu, 0x000F);                                           // AND #$000F
    kit_wr16(cpu, kit_abs(cpu, kPaletteQueueWrite), cpu->a);          // STA $1AD1
    KIT_RTS(at);                                                      // RTS
}

} // namespace CODE_808521_ns

int CODE_808521_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_808521_M0X0", 0x808521, CODE_808521_ns::palette_queue_back);
}
