// Landing check: once bit 0 of the collision flags $12A5,X is set (the
// sprite stands on the ground), animation $011F by a tail jump; before
// that it changes nothing. Reached by the address animation data gives.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_tables.h"

namespace CODE_BEDA4C_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x4A, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteCollisionFlags)));  // LDA $12A5,X
    kit_lsr_a16(cpu);                                                             // LSR A; BCS
    if (!cpu->flag_c) return anim_switch::done(cpu, kf_);
    kit_charge_branch(cpu, at);
    return anim_family::start(cpu, kf_, 0x011F);
}

} // namespace CODE_BEDA4C_ns

int CODE_BEDA4C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEDA4C_M0X0", 0xBEDA4C, CODE_BEDA4C_ns::body);
}
