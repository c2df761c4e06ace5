// Hero script callback, follow-up animation by the Y target speed $0F8D,X:
// nothing while bit 15 of $1271,X is set; 0 starts animation $5E (also when
// it already plays); negative $5D and positive $5C, each unless the hero's
// HeroAnimation word (first-hero numbering) already holds it.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/hero.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace CODE_BE8D40_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    load_x(cpu, at, wram::SpriteControl);                                       // LDA $1271,X
    branch(cpu, at, cpu->flag_n);                                               // BMI: left alone
    if (cpu->flag_n) return done(cpu, kf_);
    load_x(cpu, at, wram::SpriteYTargetSpeed);                                  // LDA $0F8D,X
    branch(cpu, at, cpu->flag_z);                                               // BEQ
    if (cpu->flag_z) return call_and_return<lbl::Player_SetAnimation>(cpu, kf_, 0x005E);
    const bool up = cpu->flag_n;
    branch(cpu, at, up);                                                        // BMI
    const uint16_t anim = up ? 0x005D : 0x005C;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::HeroIndex)));          // LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::HeroAnimation)));  // LDA $16AD,Y
    kit_cmp16(cpu, anim);                                                       // CMP #anim
    if (cpu->flag_z) {                                                          // BEQ: already playing
        kit_charge_branch(cpu, at);
        return done(cpu, kf_);
    }
    return call_and_return<lbl::Player_SetAnimation>(cpu, kf_, anim);
}

} // namespace CODE_BE8D40_ns

int CODE_BE8D40_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8D40_M0X0", 0xBE8D40, CODE_BE8D40_ns::body);
}
