// The vertical speed $0EF1,X becomes $0400.
//
// precision: effect
#include "anim_motion_callback.h"
#include "wram/sprite_physics.h"

namespace bank_BE_AEE8_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    anim_motion::store(cpu, at, SpriteYSpeed, 0x0400);
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_AEE8_ns

int bank_BE_AEE8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_AEE8_M0X0", 0xBEAEE8, bank_BE_AEE8_ns::body);
}
