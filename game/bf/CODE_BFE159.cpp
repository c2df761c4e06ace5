// Off-screen wait of the item cache: the view-window despawn check
// CODE_BDF421, then RTL. No hit test and no collision-class update.
//
// Described by its steps without block addresses: it yields only at its
// entry; its call pushes the return address of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFE159_ns {

KIT_EFFECT_BODY(offscreen_wait) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x22, 0x6B}));
    KIT_EFFECT_JSL(lbl::CODE_BDF421);
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_BFE159_ns

int CODE_BFE159_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE159_M0X0", 0xBFE159, CODE_BFE159_ns::offscreen_wait);
}
