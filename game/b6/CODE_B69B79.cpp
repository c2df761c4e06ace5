// Barrel-throwing ape, state 1 (knocked out): shared state routine $6B
// moves it, its animation ticks, and the narrow off-screen check frees the
// slot once it is outside the activation window. No hit or contact test.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B69B79_ns {

KIT_EFFECT_BODY(ape_knocked_out) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x006B);                              // LDA #$006B
    KIT_EFFECT_JSL(lbl::Player_CallStateRoutine_Far);    // JSL Player_CallStateRoutine_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                   // JSL Anim_Advance
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BDF421);                    // JSL CODE_BDF421
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                         // RTL
}

} // namespace CODE_B69B79_ns

int CODE_B69B79_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69B79_M0X0", 0xB69B79, CODE_B69B79_ns::ape_knocked_out);
}
