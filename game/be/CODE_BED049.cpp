// The state word $1029,X becomes 2.
//
// precision: effect
#include "anim_motion_callback.h"

namespace CODE_BED049_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    (void)at;
    return anim_motion::state(cpu, kf_, 0x0002);
}

} // namespace CODE_BED049_ns

int CODE_BED049_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BED049_M0X0", 0xBED049, CODE_BED049_ns::body);
}
