// Faces the active hero: bit 14 of $0C69,X takes the sign of the hero's x
// minus the sprite's (set when the hero is at smaller x), its other bits
// unchanged; Y is left at the hero's slot offset.
//
// precision: effect
#include "anim_family_callback.h"

namespace CODE_BEDDF5_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    ANIM_FAMILY_JSL(lbl::Player_GetIndexOffset_Far);
    anim_family::hero_distance(cpu, at);
    anim_family::face_sign_of_a(cpu, at);
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BEDDF5_ns

int CODE_BEDDF5_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEDDF5_M0X0", 0xBEDDF5, CODE_BEDDF5_ns::body);
}
