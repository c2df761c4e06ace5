// Per-frame direction check of a hero animation (reached only by the
// address a script installs). While bit 15 of $1271,X is clear, a target
// speed $0F25,X against the facing switches the hero to $58. While it is
// set (the hero moves on its own), the hero switches to 1 unless the
// follow-path animation word $1921 is $56, $57, $58 or $5A.
//
// precision: effect
#include "anim_switch_callback.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace CODE_BEAC39_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    if (anim_switch::held(cpu, at)) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, FollowTrailAnim)));          // LDA $1921
        for (uint16_t n : {0x0056, 0x0057, 0x0058, 0x005A}) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
            kit_cmp16(cpu, n);                                                 // CMP #n; BEQ: keeps going
            if (cpu->flag_z) {
                kit_charge_branch(cpu, at);
                return anim_switch::done(cpu, kf_);
            }
        }
        return anim_switch::call_and_return<lbl::Player_SetAnimation>(cpu, kf_, 0x0001);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed)));  // LDA $0F25,X
    if (cpu->flag_z) {                                                         // BEQ: no wanted direction
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x5D, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));    // LDA $0C69,X
    kit_asl_a16(cpu);                                                          // ASL A
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed)));  // EOR $0F25,X
    if (cpu->flag_n) return anim_switch::call_and_return<lbl::Player_SetAnimation>(cpu, kf_, 0x0058);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x10}));
    kit_charge_branch(cpu, at);                                                // BPL: with the facing
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BEAC39_ns

int CODE_BEAC39_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEAC39_M0X0", 0xBEAC39, CODE_BEAC39_ns::body);
}
