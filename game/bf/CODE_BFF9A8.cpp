// Ground patrol about a home x: jumps through the two-entry table at the
// address $BF:F9B0 by the sub-state $1561,Y to its first run (CODE_BFF9B4) or its
// per-frame routine (CODE_BFF9C5), handing the dispatcher caller's frame on.
// The jump reads the word as the console does, so a sub-state past the
// table reads the code bytes that follow it; a word that names neither
// routine runs in the interpreter (call site $BF:F9AD).
//
// Described by its steps without block addresses: it yields only at its
// entry and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF9A8_ns {

using namespace wram;

KIT_EFFECT_BODY(ground_patrol) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteSubState)));  // LDA $1561,Y
    kit_asl_a16(cpu);                                                      // ASL A
    kit_tax16(cpu);                                                        // TAX
    KIT_JMP_TABLE(0xBFF9AD, 0xF9B0, lbl::CODE_BFF9B4, lbl::CODE_BFF9C5);   // JMP ($F9B0,X)
}

} // namespace CODE_BFF9A8_ns

int CODE_BFF9A8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF9A8_M0X0", 0xBFF9A8, CODE_BFF9A8_ns::ground_patrol);
}
