// The target speed $0F25,X becomes $0400 by facing (the body of CODE_BEC346
// and CODE_BEC85D too).
//
// precision: effect
#include "anim_motion_callback.h"

namespace CODE_BEB95F_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    (void)at;
    return anim_motion::target_by_facing(cpu, kf_, 0x0400);
}

} // namespace CODE_BEB95F_ns

int CODE_BEB95F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEB95F_M0X0", 0xBEB95F, CODE_BEB95F_ns::body);
}
