// Life balloon, contact and upkeep: the balloon's box against the active
// hero's (Sprite_ComputeHitbox, CODE_BBA574 with mask $0041); a touch goes
// on to the collection CODE_B6A73D in the same frame (no animation tick,
// no window test); else one animation tick and the activation-window test
// CODE_BDF41B, which frees a balloon outside it.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B6A727_ns {

KIT_EFFECT_BODY(life_balloon_upkeep) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Sprite_ComputeHitbox);                            // JSL Sprite_ComputeHitbox
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0041);                                               // LDA #$0041
    KIT_EFFECT_JSL(lbl::CODE_BBA574);                                     // JSL CODE_BBA574
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {                                                    // BCS CODE_B6A73D
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_B6A73D, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                    // JSL Anim_Advance
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BDF41B);                                     // JSL CODE_BDF41B
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6A727_ns

int CODE_B6A727_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A727_M0X0", 0xB6A727, CODE_B6A727_ns::life_balloon_upkeep);
}
