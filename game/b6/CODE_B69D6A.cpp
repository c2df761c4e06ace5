// Minecart: the collision test (CODE_B6A695) and the off-screen check with
// grace only. Far return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B69D6A_ns {

KIT_EFFECT_BODY(collide_only) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x22, 0x6B}));
    KIT_JSR(lbl::CODE_B6A695, 0xB69D6A);
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69D6D);
    KIT_RTL(0xB69D71);
}

} // namespace CODE_B69D6A_ns

int CODE_B69D6A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69D6A_M0X0", 0xB69D6A, CODE_B69D6A_ns::collide_only);
}
