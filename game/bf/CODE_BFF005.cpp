// Light-gravity state of the walking enemy with knock-back: the hit
// reaction CODE_BFF03C first (a hit ends the frame at the shared RTL
// CODE_BFEFE6 before any movement); then the light gravity step
// CODE_BFB142, the ageing of the collision flags, the terrain step, one
// animation tick, the contact test with the active hero (carry unused) and
// the wide off-screen check CODE_BDF4EE; RTL. The X speed is not steered.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFF005_ns {

KIT_EFFECT_BODY(light_gravity) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0xB0}));
    KIT_EFFECT_JSR(lbl::CODE_BFF03C);
    if (kit_branch(cpu, at, cpu->flag_c)) KIT_JMP(lbl::CODE_BFEFE6, at); // BCS to the shared RTL
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x20, 0x20, 0x22, 0x20, 0x22, 0x6B}));
    KIT_EFFECT_JSR(lbl::CODE_BFB142);
    KIT_EFFECT_JSR(lbl::Sprite_CycleCollisionFlags);
    KIT_EFFECT_JSR(lbl::Sprite_TerrainCollisionB);
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_EFFECT_JSR(lbl::CODE_BFC70F);
    KIT_EFFECT_JSL(lbl::CODE_BDF4EE);
    KIT_RTL(at);
}

} // namespace CODE_BFF005_ns

int CODE_BFF005_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF005_M0X0", 0xBFF005, CODE_BFF005_ns::light_gravity);
}
