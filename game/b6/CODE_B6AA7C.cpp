// Octopus, state 2 (path finished): one animation tick and the wide
// off-screen check.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B6AA7C_ns {

KIT_EFFECT_BODY(octopus_resting) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                    // JSL Anim_Advance
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BDF4EE);                                     // JSL CODE_BDF4EE
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6AA7C_ns

int CODE_B6AA7C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AA7C_M0X0", 0xB6AA7C, CODE_B6AA7C_ns::octopus_resting);
}
