// Hero follow-up animation (reached only by the address animation data
// gives: a per-frame routine or a jump target): $5F when $13E9,X is not 0
// and its sign agrees with the facing (the attribute word shifted left,
// inverted and exclusive-ored with $13E9,X has bit 15 set); otherwise by
// the Y target speed $0F8D,X: 0 nothing, negative $5D, positive $5C. The
// chosen animation starts again even when it already plays.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/sprite_states.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace CODE_BE8DA9_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    load_x(cpu, at, wram::sprite_states::TypeParam13E9);  // LDA $13E9,X
    branch(cpu, at, cpu->flag_z);                         // BEQ: by the speed
    if (!cpu->flag_z) {
        load_x(cpu, at, wram::SpriteAttributes);          // LDA $0C69,X
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x0A, 0x49, 0x5D, 0x10}));
        kit_asl_a16(cpu);                                 // ASL A
        kit_eor16(cpu, 0xFFFF);                           // EOR #$FFFF
        kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::sprite_states::TypeParam13E9)));  // EOR $13E9,X
        if (cpu->flag_n) return call_and_return<lbl::Player_SetAnimation>(cpu, kf_, 0x005F);
        kit_charge_branch(cpu, at);                       // BPL taken
    }
    load_x(cpu, at, wram::SpriteYTargetSpeed);            // LDA $0F8D,X
    branch(cpu, at, cpu->flag_z);                         // BEQ: nothing
    if (cpu->flag_z) return done(cpu, kf_);
    const bool up = cpu->flag_n;
    branch(cpu, at, up);                                  // BMI
    return call_and_return<lbl::Player_SetAnimation>(cpu, kf_, up ? 0x005D : 0x005C);
}

} // namespace CODE_BE8DA9_ns

int CODE_BE8DA9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8DA9_M0X0", 0xBE8DA9, CODE_BE8DA9_ns::body);
}
