// SpritePassFlags becomes 0: the camera follows the active hero again and
// the sprite pass takes its own walk.
//
// precision: effect
#include "anim_switch_callback.h"
#include "wram/shared.h"

namespace CODE_BEBEE7_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    (void)at;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C}));
    kit_wr16(cpu, kit_abs(cpu, SpritePassFlags), 0);  // STZ $1929
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BEBEE7_ns

int CODE_BEBEE7_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEBEE7_M0X0", 0xBEBEE7, CODE_BEBEE7_ns::body);
}
