// Start walking: state 0, bits 0-1 of the flag word $109D,X set, X target
// speed = the speed parameter $145D,X (negated when the sprite faces toward
// smaller x), then animation $0139 (JSL Anim_Start, RTL).
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BED614_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    anim_motion::clear(cpu, at, SpriteState);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x09, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteFlagWord)));  // LDA $109D,X
    kit_ora16(cpu, 0x0003);                                                 // ORA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, SpriteFlagWord), cpu->a);                  // STA $109D,X
    const bool left = anim_family::faces_left(cpu, at);
    anim_family::load(cpu, at, TypeParam145D);
    if (left) anim_family::negate(cpu, at);
    else kit_charge_branch(cpu, at);
    anim_motion::store_a(cpu, at, SpriteXTargetSpeed);
    return anim_family::start_and_return(cpu, kf_, 0x0139);
}

} // namespace CODE_BED614_ns

int CODE_BED614_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BED614_M0X0", 0xBED614, CODE_BED614_ns::body);
}
