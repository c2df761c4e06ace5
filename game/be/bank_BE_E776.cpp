// Replay counter: $14F9,X one lower; while it is not 0 animation $0196
// starts again by a tail jump (0 wraps to $FFFF and replays). When it
// reaches 0: $11A1,X and $0EBD,X cleared and the camera fixed where it is
// (CODE_B6FC74).
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/hitbox.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace bank_BE_E776_ns {

using namespace wram;
using namespace wram::sprite_states;
using wram::hitbox::CollisionClass;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDE, 0xF0}));
    kit_dec16(cpu, kit_abs_x(cpu, TypeParam14F9));                  // DEC $14F9,X; BEQ
    if (!cpu->flag_z) return anim_family::start(cpu, kf_, 0x0196);
    kit_charge_branch(cpu, at);
    anim_motion::clear(cpu, at, CollisionClass);
    anim_motion::clear(cpu, at, SpriteStateTimer);
    ANIM_FAMILY_JSL(lbl::CODE_B6FC74);
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_E776_ns

int bank_BE_E776_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_E776_M0X0", 0xBEE776, bank_BE_E776_ns::body);
}
