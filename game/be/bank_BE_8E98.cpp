// Hero script callback, signal to the carried sprite: when the hero's
// HeroLinkedSlot word ($16F5 + HeroIndex) names a sprite, that sprite's
// event word $1595 = 4 (replacing any pending event); the link stays. X is
// left at the carried sprite's slot.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/hero.h"
#include "wram/sprite_contact.h"

namespace bank_BE_8E98_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xB9}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::HeroIndex)));           // LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::HeroLinkedSlot)));  // LDA $16F5,Y
    branch(cpu, at, cpu->flag_z);                                                // BEQ: nothing carried
    if (cpu->flag_z) return done(cpu, kf_);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAA}));
    kit_tax16(cpu);                                                              // TAX
    store_x(cpu, at, wram::SpriteEvent, 0x0004);                                 // event 4
    return done(cpu, kf_);
}

} // namespace bank_BE_8E98_ns

int bank_BE_8E98_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_8E98_M0X0", 0xBE8E98, bank_BE_8E98_ns::body);
}
