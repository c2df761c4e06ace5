// While the link word $1375,X is 0: a long jump into the spawn entry
// CODE_B5804C with the init script $B5:8A09, whose RTL returns to this
// callback's caller. The new sprite is not recorded, so every call makes
// another attempt while the link stays 0.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_states.h"

namespace bank_BE_DE29_ns {

using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));  // LDA $1375,X; BEQ
    if (!cpu->flag_z) return anim_switch::done(cpu, kf_);
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x5C}));
    kit_ldy16(cpu, 0x8A09);                                                // LDY #$8A09
    KIT_JML(lbl::CODE_B5804C, at);                                         // JML $B5:804C
}

} // namespace bank_BE_DE29_ns

int bank_BE_DE29_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_DE29_M0X0", 0xBEDE29, bank_BE_DE29_ns::body);
}
