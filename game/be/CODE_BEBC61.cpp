// On ground contact (bit 0 of $12A5,X) the vertical speed $0EF1,X becomes
// $0400; otherwise nothing changes.
//
// precision: effect
#include "anim_motion_callback.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_BEBC61_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteCollisionFlags))); // LDA $12A5,X
    kit_and16(cpu, 0x0001);                                                      // AND #$0001
    if (cpu->flag_z) {                                                           // BEQ: in the air
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    anim_motion::store(cpu, at, SpriteYSpeed, 0x0400);
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BEBC61_ns

int CODE_BEBC61_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEBC61_M0X0", 0xBEBC61, CODE_BEBC61_ns::body);
}
