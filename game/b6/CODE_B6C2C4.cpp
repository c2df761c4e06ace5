// The oil drum knocked over: the generic state routine $64, one animation
// tick and the narrow off-screen check CODE_BDF421 (which may free it); RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B6C2C4_ns {

KIT_EFFECT_BODY(knocked) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22, 0x22, 0x22, 0x6B}));
    kit_lda16(cpu, 0x0064);                                                   // LDA #$0064
    KIT_EFFECT_JSL(lbl::Player_CallStateRoutine_Far);
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_EFFECT_JSL(lbl::CODE_BDF421);
    KIT_RTL(at);
}

} // namespace CODE_B6C2C4_ns

int CODE_B6C2C4_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C2C4_M0X0", 0xB6C2C4, CODE_B6C2C4_ns::knocked);
}
