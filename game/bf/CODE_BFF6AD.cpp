// Swing state routine (pendulum about the point where the state began):
// jumps through the two-entry table at $BF:F6B5 by the sub-state $1561,Y to
// its first frame (CODE_BFF6B9) or its per-frame routine (CODE_BFF6D0),
// handing the dispatcher caller's frame on. Any other table word runs in
// the interpreter, as the console would run it.
//
// Described by its steps without block addresses: it yields only at its
// entry and the cycles are those of the instructions the steps name (LDA
// abs,Y, ASL A, TAX, JMP (abs,X) at $BF:F6B2, the table following at $F6B5).
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF6AD_ns {

using namespace wram;

KIT_EFFECT_BODY(swing) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteSubState)));  // LDA $1561,Y
    kit_asl_a16(cpu);                                                      // ASL A
    kit_tax16(cpu);                                                        // TAX
    KIT_JMP_TABLE(0xBFF6B2, 0xF6B5, lbl::CODE_BFF6B9, lbl::CODE_BFF6D0);   // JMP ($F6B5,X)
}

} // namespace CODE_BFF6AD_ns

int CODE_BFF6AD_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF6AD_M0X0", 0xBFF6AD, CODE_BFF6AD_ns::swing);
}
