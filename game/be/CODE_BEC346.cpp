// The target speed $0F25,X becomes $0400 by facing ($FC00 while bit 14 of
// $0C69,X is set); the body of CODE_BEB95F.
//
// precision: effect
#include "anim_motion_callback.h"

namespace CODE_BEC346_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    (void)at;
    return anim_motion::target_by_facing(cpu, kf_, 0x0400);
}

} // namespace CODE_BEC346_ns

int CODE_BEC346_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEC346_M0X0", 0xBEC346, CODE_BEC346_ns::body);
}
