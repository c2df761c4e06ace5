// Spiked wheel, state 0: moves by the shared state routine numbered by its
// $152D (Player_CallStateRoutine, which doubles it), steps the animation,
// strikes the active hero on contact (CODE_BFC6F2: the hero's event 1 and
// the contact effect; the carry is not looked at) and ends in the wide
// off-screen check CODE_BDF4EE, whose RTL ends the wheel's run.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, and its calls push the kit's rule return addresses.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_BFD9E1_ns {

KIT_EFFECT_BODY(wheel_state0) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));    // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteSubStateWord))); // LDA $152D,X
    KIT_EFFECT_JSR(lbl::Player_CallStateRoutine);                                 // JSR $F179
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                            // JSL $BE:80E1
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFC6F2);                                             // JSR $C6F2
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, at);                                                // JML $BD:F4EE
}

} // namespace CODE_BFD9E1_ns

int CODE_BFD9E1_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD9E1_M0X0", 0xBFD9E1, CODE_BFD9E1_ns::wheel_state0);
}
