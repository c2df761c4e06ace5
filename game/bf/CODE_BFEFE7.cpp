// Defeated state of the walking enemy with knock-back: generic movement
// routine 100, one animation tick, the view-window despawn check
// CODE_BDF421, RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFEFE7_ns {

KIT_EFFECT_BODY(defeated) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20, 0x22, 0x22, 0x6B}));
    kit_lda16(cpu, 100); // LDA #$0064
    KIT_EFFECT_JSR(lbl::Player_CallStateRoutine);
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_EFFECT_JSL(lbl::CODE_BDF421);
    KIT_RTL(at);
}

} // namespace CODE_BFEFE7_ns

int CODE_BFEFE7_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFEFE7_M0X0", 0xBFEFE7, CODE_BFEFE7_ns::defeated);
}
