// Active state of the basic reptile grunt (Y = the slot): the generic
// movement routine named by $152D,Y, one animation tick, then the hit test
// CODE_BFC6CD; a hit (carry set) jumps to the defeat set-up CODE_BFF10D, so
// the contact test and the off-screen check do not run in that frame.
// Otherwise the contact test with the active hero (CODE_BFC70F, its carry
// unused) and the wide off-screen check (CODE_BDF4EE), then RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF0F6_ns {

KIT_EFFECT_BODY(active) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::SpriteSubStateWord))); // LDA $152D,Y
    KIT_EFFECT_JSR(lbl::Player_CallStateRoutine);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x20, 0xB0}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_EFFECT_JSR(lbl::CODE_BFC6CD);
    if (cpu->flag_c) {
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BFF10D, at); // BCS to the defeat set-up
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x22, 0x6B}));
    KIT_EFFECT_JSR(lbl::CODE_BFC70F);
    KIT_EFFECT_JSL(lbl::CODE_BDF4EE);
    KIT_RTL(at);
}

} // namespace CODE_BFF0F6_ns

int CODE_BFF0F6_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF0F6_M0X0", 0xBFF0F6, CODE_BFF0F6_ns::active);
}
