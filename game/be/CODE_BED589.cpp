// Hop countdown, one step per call: $14C5,X is decremented; once it turns
// negative the sprite faces the active hero and, while its screen x
// ($0B19,X - $088B) lies from 16 to 239, hops: X target speed $145D,X
// toward the hero (negated when facing toward smaller x), X speed $FF80 or
// $0080 away from it, Y speed $0300, countdown $00C0, animation $0138.
// Outside the band nothing is reloaded, so the facing is refreshed on every
// later call. Reached by the address animation data gives.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"
#include "wram/tilemap_stream.h"

namespace CODE_BED589_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    if (!anim_family::count_down(cpu, at, TypeParam14C5)) return anim_switch::done(cpu, kf_);  // DEC; BPL
    ANIM_FAMILY_JSL(lbl::Player_GetIndexOffset_Far);
    anim_family::reload_x(cpu, at);
    anim_family::hero_distance(cpu, at);
    anim_family::face_sign_of_a(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xED, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));  // LDA $0B19,X
    kit_sec(cpu);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, CameraX)));               // SBC $088B
    if (cpu->flag_n) {                                                   // BMI: left of the screen
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x00F0);                                              // CMP #$00F0; BPL
    if (!cpu->flag_n) {
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0010);                                              // CMP #$0010; BMI
    if (cpu->flag_n) {
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    anim_family::load(cpu, at, TypeParam145D);
    anim_motion::store_a(cpu, at, SpriteXTargetSpeed);
    anim_motion::store(cpu, at, SpriteYSpeed, 0x0300);
    if (!anim_family::faces_left(cpu, at)) {                             // BVS
        anim_motion::store(cpu, at, SpriteXSpeed, 0xFF80);
    } else {
        kit_charge_branch(cpu, at);
        anim_motion::store(cpu, at, SpriteXSpeed, 0x0080);
        anim_family::load(cpu, at, SpriteXTargetSpeed);
        anim_family::negate(cpu, at);
        anim_motion::store_a(cpu, at, SpriteXTargetSpeed);
    }
    anim_motion::store(cpu, at, TypeParam14C5, 0x00C0);
    return anim_family::start_and_return(cpu, kf_, 0x0138);
}

} // namespace CODE_BED589_ns

int CODE_BED589_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BED589_M0X0", 0xBED589, CODE_BED589_ns::body);
}
