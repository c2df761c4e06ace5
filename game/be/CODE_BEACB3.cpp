// Direction switch of a hero animation (reached only by the address a
// script supplies): while bit 15 of $1271,X is clear and the target speed
// $0F25,X has a magnitude of at least $60, the hero switches to $58 when it
// points against the facing and to $5A when it points with it.
//
// precision: effect
#include "anim_switch_callback.h"
#include "wram/sprite_tables.h"

namespace CODE_BEACB3_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    if (anim_switch::held(cpu, at)) return anim_switch::done(cpu, kf_);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed)));  // LDA $0F25,X
    if (cpu->flag_z) {                                                         // BEQ: no wanted direction
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    if (cpu->flag_n) {                                                         // BPL +; EOR #$FFFF; INC A
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x10, 0x49, 0x1A}));
        kit_eor16(cpu, 0xFFFF);
        kit_inc_a16(cpu);
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x10}));
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x30}));
    kit_sec(cpu);                                                              // SEC
    kit_sbc16(cpu, 0x0060);                                                    // SBC #$0060
    if (cpu->flag_n) {                                                         // BMI: too slow
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x5D, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));    // LDA $0C69,X
    kit_asl_a16(cpu);                                                          // ASL A
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed)));  // EOR $0F25,X
    if (cpu->flag_n) return anim_switch::call_and_return<lbl::Player_SetAnimation>(cpu, kf_, 0x0058);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x30}));
    kit_charge_branch(cpu, at);
    return anim_switch::call_and_return<lbl::Player_SetAnimation>(cpu, kf_, 0x005A);
}

} // namespace CODE_BEACB3_ns

int CODE_BEACB3_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEACB3_M0X0", 0xBEACB3, CODE_BEACB3_ns::body);
}
