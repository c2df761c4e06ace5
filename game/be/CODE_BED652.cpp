// Chase step, one per call: the X target speed $0F25,X keeps its magnitude
// (kept in dp $76) and points toward the active hero once the hero is at
// least 56 pixels away horizontally (the store is skipped when the word
// already holds it); then CODE_BED699 turns and counts down. Reached by the
// address animation data gives.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_BED652_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    ANIM_FAMILY_JSL(lbl::Player_GetIndexOffset_Far);
    anim_family::reload_x(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed)));  // LDA $0F25,X; BPL
    if (cpu->flag_n) anim_family::negate(cpu, at);
    else kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPosition), cpu->a);                 // STA $76
    anim_family::hero_distance(cpu, at);
    bool turn = false;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x30}));
    if (!cpu->flag_n) {                                                         // BMI: hero at smaller x
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x30}));
        kit_cmp16(cpu, 0x0038);                                                 // CMP #$0038; BMI
        if (!cpu->flag_n) {
            turn = true;
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5}));
            kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPosition))); // LDA $76
        } else {
            kit_charge_branch(cpu, at);
        }
    } else {
        kit_charge_branch(cpu, at);
        anim_family::negate(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x30}));
        kit_cmp16(cpu, 0x0038);                                                 // CMP #$0038; BMI
        if (!cpu->flag_n) {
            turn = true;
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5}));
            kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPosition))); // LDA $76
            anim_family::negate(cpu, at);
        } else {
            kit_charge_branch(cpu, at);
        }
    }
    if (turn) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
        kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed))); // CMP $0F25,X; BEQ
        if (cpu->flag_z) kit_charge_branch(cpu, at);
        else anim_motion::store_a(cpu, at, SpriteXTargetSpeed);
    }
    ANIM_FAMILY_JSL(lbl::CODE_BED699);
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BED652_ns

int CODE_BED652_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BED652_M0X0", 0xBED652, CODE_BED652_ns::body);
}
