// Next throw at once: state 0, the next throw-list entry (JSL CODE_B69BDB),
// then the wait $14C5,X of the current sprite cleared.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace bank_BE_DE1C_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    anim_motion::clear(cpu, at, SpriteState);
    ANIM_FAMILY_JSL(lbl::CODE_B69BDB);
    anim_family::reload_x(cpu, at);
    anim_motion::clear(cpu, at, TypeParam14C5);
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_DE1C_ns

int bank_BE_DE1C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_DE1C_M0X0", 0xBEDE1C, bank_BE_DE1C_ns::body);
}
