// X speeds from the leap speed (JSR CODE_BEE6C4), then animation $0194 by
// a tail jump.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEE7F7_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BEE6C4);
    return anim_family::start(cpu, kf_, 0x0194);
}

} // namespace CODE_BEE7F7_ns

int CODE_BEE7F7_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE7F7_M0X0", 0xBEE7F7, CODE_BEE7F7_ns::body);
}
