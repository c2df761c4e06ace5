// Barrel cannon fire trigger, reached by a branch from the spinning, timed,
// swinging and pause states in their frame: the display frame and the
// carried hero, then state 4 with a frame timer of 1. RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE6B0_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(fire_trigger) {
    const uint32_t at = kf_.entry_addr;
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE770);                                         // JSR $E770
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE75B);                                         // JSR $E75B
    charge<0xA6, 0xA9, 0x9D, 0xA9, 0x9D, 0x6B>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, 0x0004);                                                   // LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, kState), cpu->a);                            // STA $1029,X
    kit_lda16(cpu, 0x0001);                                                   // LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, kTimer), cpu->a);                            // STA $14F9,X
    KIT_RTL(at);                                                              // RTL
}

} // namespace CODE_BFE6B0_ns

int CODE_BFE6B0_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE6B0_M0X0", 0xBFE6B0, CODE_BFE6B0_ns::fire_trigger); }
