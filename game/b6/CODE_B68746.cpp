// Toothrat, walking: the generic state routine numbered by $152D,Y moves it
// (Player_CallStateRoutine_Far), the animation advances, then the defeat
// test CODE_B6876F; a defeat (carry set) ends the frame at once, else the
// contact test that hurts a touching hero (CODE_BFC703) and the wide
// off-screen check (CODE_BDF4EE) run. Neither carry is looked at further.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_B68746_ns {

using namespace wram;

KIT_EFFECT_BODY(toothrat_walking) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteSubStateWord))); // LDA $152D,Y
    KIT_EFFECT_JSL(lbl::Player_CallStateRoutine_Far);                     // JSL Player_CallStateRoutine_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                    // JSL Anim_Advance
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_B6876F);                                     // JSR CODE_B6876F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {                                                    // BCS done (defeated)
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BFC703);                                     // JSL CODE_BFC703
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BDF4EE);                                     // JSL CODE_BDF4EE
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B68746_ns

int CODE_B68746_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B68746_M0X0", 0xB68746, CODE_B68746_ns::toothrat_walking);
}
