// Barrel cannon timed state: on a fire request or a newly pressed fire
// button (CODE_BFE818) it branches into the fire trigger CODE_BFE6B0; a
// frame timer $14F9 above 0 goes down by one and fires through the trigger
// when it reaches 0 (a timer of 0 never fires by itself); otherwise the
// travel step, the display frame and the carried hero. RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE6C5_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(timed) {
    const uint32_t at = kf_.entry_addr;
    charge<0x20, 0xD0>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE818);                                         // JSR $E818
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BFE6B0, at);                                        // BNE $E6B0
    }
    charge<0xBD, 0xF0>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kTimer)));                    // LDA $14F9,X
    if (!cpu->flag_z) {
        charge<0xDE, 0xF0>(cpu, kf_);
        kit_dec16(cpu, kit_abs_x(cpu, kTimer));                               // DEC $14F9,X
        if (cpu->flag_z) {
            kit_charge_branch(cpu, at);
            KIT_JMP(lbl::CODE_BFE6B0, at);                                    // BEQ $E6B0
        }
    } else {
        kit_charge_branch(cpu, at);
    }
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE8F1);                                         // JSR $E8F1
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE770);                                         // JSR $E770
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE75B);                                         // JSR $E75B
    charge<0x6B>(cpu, kf_);
    KIT_RTL(at);                                                              // RTL
}

} // namespace CODE_BFE6C5_ns

int CODE_BFE6C5_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE6C5_M0X0", 0xBFE6C5, CODE_BFE6C5_ns::timed); }
