// Animation-only hero state: advances the hero's animation (Anim_Advance
// takes the slot from CurrentSpriteSlot) and nothing else. Entered by the
// hero state dispatcher's tail jump; its RTL returns into the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, and its call pushes the kit's rule return address.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BF9CA2_ns {

KIT_EFFECT_BODY(animate) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);  // JSL $BE:80E1
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                        // RTL
}

} // namespace CODE_BF9CA2_ns

int CODE_BF9CA2_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9CA2_M0X0", 0xBF9CA2, CODE_BF9CA2_ns::animate);
}
