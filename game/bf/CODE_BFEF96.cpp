// Airborne step of the second hero's hat (X = the slot): the Y speed gains
// $FFE0 (light gravity) and a fall is limited at $FB00 (a sum with bit 15
// set below $FB00 unsigned becomes $FB00); the vertical move CODE_BFAFC9
// (x is not touched), one animation tick, then a long jump into the
// view-window despawn check CODE_BDF421, whose RTL ends the frame.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "sprite_gravity.h"

namespace CODE_BFEF96_ns {

KIT_EFFECT_BODY(airborne) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFFE0); // LDA #$FFE0
    sprite_gravity::add_and_floor(cpu, at, 0xFB00, false);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x22, 0x5C}));
    KIT_EFFECT_JSR(lbl::CODE_BFAFC9);
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_JML(lbl::CODE_BDF421, at);
}

} // namespace CODE_BFEF96_ns

int CODE_BFEF96_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFEF96_M0X0", 0xBFEF96, CODE_BFEF96_ns::airborne);
}
