// The state word $1029,X becomes $30.
//
// precision: effect
#include "anim_motion_callback.h"

namespace CODE_BEBBF8_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    (void)at;
    return anim_motion::state(cpu, kf_, 0x0030);
}

} // namespace CODE_BEBBF8_ns

int CODE_BEBBF8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEBBF8_M0X0", 0xBEBBF8, CODE_BEBBF8_ns::body);
}
