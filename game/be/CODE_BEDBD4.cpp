// State 4, then animation $00FE by a tail jump: the way into state 4 of
// the small vulture.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_tables.h"

namespace CODE_BEDBD4_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    anim_motion::store(cpu, kf_.entry_addr, SpriteState, 0x0004);
    return anim_family::start(cpu, kf_, 0x00FE);
}

} // namespace CODE_BEDBD4_ns

int CODE_BEDBD4_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEDBD4_M0X0", 0xBEDBD4, CODE_BEDBD4_ns::body);
}
