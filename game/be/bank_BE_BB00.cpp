// Mount animation callback: the hero's mount plays $1C (the second hero's
// mount $84) unless it already does; the hero's script goes on.
// Loads the number and makes a long jump (anim_switch_callback.h).
//
// precision: effect
#include "anim_switch_callback.h"

namespace bank_BE_BB00_ns {

KIT_EFFECT_BODY(body) {
    return anim_switch::jump<lbl::CODE_BE8054>(cpu, kf_, 0x001C);
}

} // namespace bank_BE_BB00_ns

int bank_BE_BB00_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_BB00_M0X0", 0xBEBB00, bank_BE_BB00_ns::body);
}
