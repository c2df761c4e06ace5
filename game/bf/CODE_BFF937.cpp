// Vertical approach state: jumps through the two-entry table at $BF:F93F by
// the sub-state $1561,Y to its first run (CODE_BFF943) or its per-frame
// routine (CODE_BFF95D), handing the dispatcher caller's frame on. The jump
// reads the word as the console does, so a sub-state past the table reads
// the code bytes that follow it; a word that names neither routine runs in
// the interpreter (call site $BF:F93C).
//
// Described by its steps without block addresses: it yields only at its
// entry and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF937_ns {

using namespace wram;

KIT_EFFECT_BODY(vertical_approach) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteSubState)));  // LDA $1561,Y
    kit_asl_a16(cpu);                                                      // ASL A
    kit_tax16(cpu);                                                        // TAX
    KIT_JMP_TABLE(0xBFF93C, 0xF93F, lbl::CODE_BFF943, lbl::CODE_BFF95D);   // JMP ($F93F,X)
}

} // namespace CODE_BFF937_ns

int CODE_BFF937_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF937_M0X0", 0xBFF937, CODE_BFF937_ns::vertical_approach);
}
