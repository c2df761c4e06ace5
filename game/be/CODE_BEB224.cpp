// Normal animation rate: $1139,X = $0100; the state word becomes 0 only
// while bit 15 of $1271,X is clear.
//
// precision: effect
#include "anim_motion_callback.h"
#include "wram/animation.h"
#include "wram/sprite_tables.h"

namespace CODE_BEB224_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    anim_motion::store(cpu, at, AnimRate, 0x0100);
    if (anim_switch::held(cpu, at)) return anim_switch::done(cpu, kf_);
    anim_motion::clear(cpu, at, SpriteState);
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BEB224_ns

int CODE_BEB224_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEB224_M0X0", 0xBEB224, CODE_BEB224_ns::body);
}
