// The current hero's action word $16E5 + HeroIndex becomes 0; X is left
// holding HeroIndex.
//
// precision: effect
#include "anim_motion_callback.h"
#include "wram/hero.h"

namespace bank_BE_B23C_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, HeroIndex)));  // LDX $84
    anim_motion::clear(cpu, at, HeroAction);
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_B23C_ns

int bank_BE_B23C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_B23C_M0X0", 0xBEB23C, bank_BE_B23C_ns::body);
}
