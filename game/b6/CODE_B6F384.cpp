// Entrance-triggered hero launcher, launch and vanish: the active hero is
// launched from this object (CODE_B6F3F7), then a long tail jump to
// Sprite_Despawn frees the object's slot.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B6F384_ns {

KIT_EFFECT_BODY(launcher_launch_and_vanish) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_B6F3F7);                                     // JSR CODE_B6F3F7
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, at);                                     // JML Sprite_Despawn
}

} // namespace CODE_B6F384_ns

int CODE_B6F384_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F384_M0X0", 0xB6F384, CODE_B6F384_ns::launcher_launch_and_vanish);
}
