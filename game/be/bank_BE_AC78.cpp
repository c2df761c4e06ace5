// Hero animation callback: while bit 15 of $1271,X is clear, a target speed
// $0F25,X that points against the facing (($0C69,X << 1) EOR $0F25,X has
// bit 15 set) switches the hero to $58; otherwise a horizontal speed whose
// magnitude lies below $0030 switches it to $57; else nothing changes.
//
// precision: effect
#include "anim_switch_callback.h"
#include "wram/sprite_tables.h"

namespace bank_BE_AC78_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    if (anim_switch::held(cpu, at)) return anim_switch::done(cpu, kf_);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteXTargetSpeed)));   // LDA $0F25,X
    if (!cpu->flag_z) {                                                               // BEQ: no target
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x5D, 0x10}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteAttributes))); // LDA $0C69,X
        kit_asl_a16(cpu);                                                             // ASL A
        kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteXTargetSpeed))); // EOR $0F25,X
        if (cpu->flag_n) return anim_switch::call_and_return<lbl::Player_SetAnimation>(cpu, kf_, 0x0058);
        kit_charge_branch(cpu, at);                                                   // BPL: with the facing
    } else {
        kit_charge_branch(cpu, at);
    }
    if (anim_switch::slow(cpu, at)) return anim_switch::call_and_return<lbl::Player_SetAnimation>(cpu, kf_, 0x0057);
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_AC78_ns

int bank_BE_AC78_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_AC78_M0X0", 0xBEAC78, bank_BE_AC78_ns::body);
}
