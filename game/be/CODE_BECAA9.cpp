// Ground-contact switch of a mounted hero (reached only by the address a
// script gives): when $12A5,X AND $1001 is not 0, on into CODE_BEBE4F (state
// by mount type and the mount-chosen riding animation).
//
// precision: effect
#include "anim_switch_callback.h"
#include "wram/sprite_tables.h"

namespace CODE_BECAA9_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteCollisionFlags)));  // LDA $12A5,X
    kit_and16(cpu, 0x1001);                                                             // AND #$1001
    if (cpu->flag_z) {                                                                  // BEQ: in the air
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BEBE4F, at);                                                      // JML $BE:BE4F
}

} // namespace CODE_BECAA9_ns

int CODE_BECAA9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BECAA9_M0X0", 0xBECAA9, CODE_BECAA9_ns::body);
}
