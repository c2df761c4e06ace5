// Leg mover: jumps through the nine-entry table at $BF:F7E0 by the sub-state
// $1561,Y to one of its sub-state routines (the leg set-ups, the speed
// start, the leg run, the shake, the fall and the empty one), handing the
// dispatcher caller's frame on. The jump reads the word at $BF:(F7E0 + 2 x
// sub-state) as the console does, so a sub-state past the table reads the
// bytes that follow it; a word that names none of the nine routines runs in
// the interpreter (call site $BF:F7DD).
//
// Described by its steps without block addresses: it yields only at its
// entry and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF7D8_ns {

using namespace wram;

KIT_EFFECT_BODY(leg_mover) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteSubState)));  // LDA $1561,Y
    kit_asl_a16(cpu);                                                      // ASL A
    kit_tax16(cpu);                                                        // TAX
    KIT_JMP_TABLE(0xBFF7DD, 0xF7E0, lbl::CODE_BFF846, lbl::CODE_BFF847, lbl::CODE_BFF851, lbl::CODE_BFF862,
                  lbl::CODE_BFF86C, lbl::CODE_BFF87D, lbl::CODE_BFF88E, lbl::CODE_BFF8C5,
                  lbl::CODE_BFF8F9);                                       // JMP ($F7E0,X)
}

} // namespace CODE_BFF7D8_ns

int CODE_BFF7D8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF7D8_M0X0", 0xBFF7D8, CODE_BFF7D8_ns::leg_mover);
}
