// Barrel-throwing ape, animation and contact step: one animation tick (its
// script may run the ape's throw callbacks), then the contact test against
// the active hero, whose carry is not read; long return to the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B69B5C_ns {

KIT_EFFECT_BODY(ape_step) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);  // JSL Anim_Advance
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BFC703);   // JSL CODE_BFC703
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                        // RTL
}

} // namespace CODE_B69B5C_ns

int CODE_B69B5C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69B5C_M0X0", 0xB69B5C, CODE_B69B5C_ns::ape_step);
}
