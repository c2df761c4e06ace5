// Barrel cannon aim approach toward the direction the barrel turns to:
// Y = CurrentSpriteSlot, A = $14C5,Y (its high byte the target), then runs
// on into the approach step CODE_BFE7DB, whose RTS returns to this entry's
// caller.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE7D6_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(approach_turn_to) {
    const uint32_t at = kf_.entry_addr;
    charge<0xA4, 0xB9>(cpu, kf_);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kDirections)));               // LDA $14C5,Y
    KIT_JMP(lbl::CODE_BFE7DB, at);                                            // runs on into $E7DB
}

} // namespace CODE_BFE7D6_ns

int CODE_BFE7D6_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE7D6_M0X0", 0xBFE7D6, CODE_BFE7D6_ns::approach_turn_to);
}
