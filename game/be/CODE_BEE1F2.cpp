// Faces the direction of motion: when the X target speed $0F25,X is not 0
// and its sign differs from bit 14 of $0C69,X, bit 14 is inverted; only
// that bit can change. Reached by the address animation data gives.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEE1F2_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    if (anim_family::driven_against_facing(cpu, at)) anim_family::toggle_facing(cpu, at);
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BEE1F2_ns

int CODE_BEE1F2_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE1F2_M0X0", 0xBEE1F2, CODE_BEE1F2_ns::body);
}
