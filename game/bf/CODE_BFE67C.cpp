// Barrel cannon turn-back state: the travel step, one turning step toward
// the rest direction (CODE_BFE7CE), the display frame; in the frame the aim
// arrives the state word becomes 1. RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE67C_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(turn_back) {
    const uint32_t at = kf_.entry_addr;
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE8F1);                                         // JSR $E8F1
    charge<0x20, 0xB0>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE7CE);                                         // JSR $E7CE
    const bool arrived = cpu->flag_c;
    if (arrived) kit_charge_branch(cpu, at);
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE770);                                         // JSR $E770
    if (arrived) {
        charge<0xA6, 0xA9, 0x9D>(cpu, kf_);
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
        kit_lda16(cpu, 0x0001);                                               // LDA #$0001
        kit_wr16(cpu, kit_abs_x(cpu, kState), cpu->a);                        // STA $1029,X
    }
    charge<0x6B>(cpu, kf_);
    KIT_RTL(at);                                                              // RTL
}

} // namespace CODE_BFE67C_ns

int CODE_BFE67C_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE67C_M0X0", 0xBFE67C, CODE_BFE67C_ns::turn_back); }
