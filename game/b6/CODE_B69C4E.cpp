// Minecart without riders on the ground, watching for the active hero: the
// ground step, track step, frame step and the off-screen check with grace,
// then the boarding test (CODE_B6A1AD); carry set branches into the
// boarding CODE_B69C7B (BCS at $B6:9C5F), whose far return ends the frame.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B69C4E_ns {

KIT_EFFECT_BODY(watch_for_hero) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x20, 0x20, 0x22, 0x20, 0xB0}));
    KIT_JSL(lbl::CODE_BFFB46, 0xB69C4E);                                   // JSL CODE_BFFB46
    KIT_JSR(lbl::CODE_B6A249, 0xB69C52);                                   // JSR CODE_B6A249
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69C55);                                   // JSR CODE_B6A2FC
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69C58);                                   // JSL CODE_BDF4BA
    KIT_JSR(lbl::CODE_B6A1AD, 0xB69C5C);                                   // JSR CODE_B6A1AD
    if (cpu->flag_c) {
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_B69C7B, 0xB69C5F);                               // BCS CODE_B69C7B
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69C61);
}

} // namespace CODE_B69C4E_ns

int CODE_B69C4E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69C4E_M0X0", 0xB69C4E, CODE_B69C4E_ns::watch_for_hero);
}
