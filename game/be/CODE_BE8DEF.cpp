// Hero script callback: animation $5E, by a jump into Player_SetAnimation,
// whose RTL returns to the caller.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BE8DEF_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x005E);                 // LDA #$005E
    KIT_JMP(lbl::Player_SetAnimation, at);  // JMP $80A4
}

} // namespace CODE_BE8DEF_ns

int CODE_BE8DEF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8DEF_M0X0", 0xBE8DEF, CODE_BE8DEF_ns::body);
}
