// Walk at the walking speed: state 0, X target speed $0F25,X = $1491,X as
// it stands (the facing is not looked at), then animation $014E by a tail
// jump.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BEDB67_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    anim_motion::clear(cpu, at, SpriteState);
    anim_family::load(cpu, at, TypeParam1491);
    anim_motion::store_a(cpu, at, SpriteXTargetSpeed);
    return anim_family::start(cpu, kf_, 0x014E);
}

} // namespace CODE_BEDB67_ns

int CODE_BEDB67_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEDB67_M0X0", 0xBEDB67, CODE_BEDB67_ns::body);
}
