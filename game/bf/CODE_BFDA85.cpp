// The nut's end after an event: Sprite_Despawn frees its slot, then RTL to
// the sprite pass.
//
// Described by its steps without call-site addresses: it yields only at its
// entry, and its call pushes the kit's rule return address.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFDA85_ns {

KIT_EFFECT_BODY(despawn) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Sprite_Despawn); // JSL $BD:F476
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                         // RTL
}

} // namespace CODE_BFDA85_ns

int CODE_BFDA85_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFDA85_M0X0", 0xBFDA85, CODE_BFDA85_ns::despawn);
}
