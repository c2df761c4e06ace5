// Barrel-throwing ape, state 2 (throwing): the hit test (a hit goes to the
// hit reaction CODE_B69B91), else the animation and contact step
// (CODE_B69B5C); the countdown is not touched.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B69B89_ns {

KIT_EFFECT_BODY(ape_throwing) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BFC6C9);                  // JSL CODE_BFC6C9
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    kit_charge_branch(cpu, at);                        // the branch taken
    if (cpu->flag_c) KIT_JMP(lbl::CODE_B69B91, at);    // BCS CODE_B69B91
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_B69B5C, at);                     // BRA CODE_B69B5C
}

} // namespace CODE_B69B89_ns

int CODE_B69B89_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69B89_M0X0", 0xB69B89, CODE_B69B89_ns::ape_throwing);
}
