// Millstone Toothrat, animating: the animation advances, then the frame end
// with the plain window check CODE_B6F4B0.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B6F51A_ns {

KIT_EFFECT_BODY(millstone_animating) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                    // JSL Anim_Advance
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6F4B0, at);                                        // JMP CODE_B6F4B0
}

} // namespace CODE_B6F51A_ns

int CODE_B6F51A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F51A_M0X0", 0xB6F51A, CODE_B6F51A_ns::millstone_animating);
}
