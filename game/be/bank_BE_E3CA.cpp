// The rock-shelled reptile back to state 0: state 0, $109D,X = 0, only bit
// 6 of the collision class $11A1,X kept, then animation $0185 by a tail
// jump.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/hitbox.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_tables.h"

namespace bank_BE_E3CA_ns {

using namespace wram;
using wram::hitbox::CollisionClass;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    anim_motion::clear(cpu, at, SpriteState);
    anim_motion::clear(cpu, at, SpriteFlagWord);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, CollisionClass)));  // LDA $11A1,X
    kit_and16(cpu, 0x0040);                                                  // AND #$0040
    kit_wr16(cpu, kit_abs_x(cpu, CollisionClass), cpu->a);                   // STA $11A1,X
    return anim_family::start(cpu, kf_, 0x0185);
}

} // namespace bank_BE_E3CA_ns

int bank_BE_E3CA_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_E3CA_M0X0", 0xBEE3CA, bank_BE_E3CA_ns::body);
}
