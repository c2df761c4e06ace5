// Faces the direction of travel (bit 14 of $0C69,X takes the sign of a
// non-zero X target speed $0F25,X) and counts $14C5,X down; when it turns
// negative: countdown $0060, both X speeds 0, bits 0-1 of $109D,X cleared,
// state 3 and animation $013B (JSL Anim_Start, RTL).
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BED699_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed)));  // LDA $0F25,X; BEQ
    if (cpu->flag_z) kit_charge_branch(cpu, at);
    else anim_family::face_sign_of_a(cpu, at);
    if (!anim_family::count_down(cpu, at, TypeParam14C5)) return anim_switch::done(cpu, kf_);
    anim_motion::store(cpu, at, TypeParam14C5, 0x0060);
    anim_motion::clear(cpu, at, SpriteXSpeed);
    anim_motion::clear(cpu, at, SpriteXTargetSpeed);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteFlagWord)));      // LDA $109D,X
    kit_and16(cpu, 0xFFFC);                                                     // AND #$FFFC
    kit_wr16(cpu, kit_abs_x(cpu, SpriteFlagWord), cpu->a);                      // STA $109D,X
    anim_motion::store(cpu, at, SpriteState, 0x0003);
    return anim_family::start_and_return(cpu, kf_, 0x013B);
}

} // namespace CODE_BED699_ns

int CODE_BED699_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BED699_M0X0", 0xBED699, CODE_BED699_ns::body);
}
