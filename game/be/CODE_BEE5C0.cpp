// Reacts to the hero's facing: with X reloaded from CurrentSpriteSlot,
// animation $0193 by a tail jump when bit 14 of the sprite's $0C69,X
// differs from the active hero's; otherwise it returns. Reached by the
// address animation data gives.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_tables.h"

namespace CODE_BEE5C0_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    ANIM_FAMILY_JSL(lbl::Player_GetIndexOffset_Far);
    anim_family::reload_x(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x5D, 0x29, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteAttributes)));  // LDA $0C69,Y
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));  // EOR $0C69,X
    kit_and16(cpu, 0x4000);                                                    // AND #$4000; BNE
    if (cpu->flag_z) return anim_switch::done(cpu, kf_);
    kit_charge_branch(cpu, at);
    return anim_family::start(cpu, kf_, 0x0193);
}

} // namespace CODE_BEE5C0_ns

int CODE_BEE5C0_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE5C0_M0X0", 0xBEE5C0, CODE_BEE5C0_ns::body);
}
