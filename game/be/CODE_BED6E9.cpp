// Stop and wait: state 3, X speed 0, countdown $14C5,X reloaded from
// $14F9,X, then animation $0137 by a tail jump.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BED6E9_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    anim_motion::store(cpu, at, SpriteState, 0x0003);
    anim_motion::clear(cpu, at, SpriteXSpeed);
    anim_family::load(cpu, at, TypeParam14F9);
    anim_motion::store_a(cpu, at, TypeParam14C5);
    return anim_family::start(cpu, kf_, 0x0137);
}

} // namespace CODE_BED6E9_ns

int CODE_BED6E9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BED6E9_M0X0", 0xBED6E9, CODE_BED6E9_ns::body);
}
