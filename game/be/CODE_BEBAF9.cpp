// Mount animation callback: the hero's mount plays $1B (the second hero's
// mount $83) unless it already does; the hero's script goes on.
// Loads the number and makes a long jump (anim_switch_callback.h).
//
// precision: effect
#include "anim_switch_callback.h"

namespace CODE_BEBAF9_ns {

KIT_EFFECT_BODY(body) {
    return anim_switch::jump<lbl::CODE_BE8054>(cpu, kf_, 0x001B);
}

} // namespace CODE_BEBAF9_ns

int CODE_BEBAF9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEBAF9_M0X0", 0xBEBAF9, CODE_BEBAF9_ns::body);
}
