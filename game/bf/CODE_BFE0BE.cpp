// Defeated state of the small crocodile (sprite type $1A): generic movement
// routine 100, one animation tick, then a long jump into the view-window
// despawn check CODE_BDF421, whose RTL ends the sprite's frame. No hit
// test and no contact test; the state word does not change.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFE0BE_ns {

KIT_EFFECT_BODY(defeated) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20, 0x22, 0x5C}));
    kit_lda16(cpu, 100); // LDA #$0064
    KIT_EFFECT_JSR(lbl::Player_CallStateRoutine);
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_JML(lbl::CODE_BDF421, at);
}

} // namespace CODE_BFE0BE_ns

int CODE_BFE0BE_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE0BE_M0X0", 0xBFE0BE, CODE_BFE0BE_ns::defeated);
}
