// The RTL that ends Sprite_Despawn and CODE_BDF488.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F490  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF490_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF490_ns

int CODE_BDF490_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF490_M0X0", 0xBDF490, CODE_BDF490_ns::body);
}
