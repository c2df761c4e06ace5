// The breakable wall's first opening state: X = the active hero's slot; the
// direction test CODE_B6C614, then the hero-state and ground test (state $28
// skips the ground test; $11 and 3 never enter), then the entry box (hitbox
// record 7, CODE_BBA4C8) and the contact test with mask 3 (CODE_BBA574).
// Contact with the active hero: a branch (BCS) into the entry start
// CODE_B6C5D4, which takes over (no off-screen check on that frame). Otherwise the narrow off-screen check
// CODE_BDF4DF; RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "wall_steps.h"

namespace CODE_B6C599_ns {

KIT_EFFECT_BODY(opening) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0x20, 0xB0}));
    kit_tyx16(cpu);                                                           // TYX
    KIT_EFFECT_JSR(lbl::CODE_B6C614);
    if (!kit_branch(cpu, at, cpu->flag_c) && wall_steps::hero_may_enter(cpu, at)) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22, 0xA9, 0x22, 0xB0}));
        kit_lda16(cpu, 0x0007);                                               // LDA #$0007
        KIT_EFFECT_JSL(lbl::CODE_BBA4C8);
        kit_lda16(cpu, 0x0003);                                               // LDA #$0003
        KIT_EFFECT_JSL(lbl::CODE_BBA574);
        if (kit_branch(cpu, at, cpu->flag_c)) KIT_JMP(lbl::CODE_B6C5D4, at); // BCS into CODE_B6C5D4
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x6B}));
    KIT_EFFECT_JSL(lbl::CODE_BDF4DF);
    KIT_RTL(at);
}

} // namespace CODE_B6C599_ns

int CODE_B6C599_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C599_M0X0", 0xB6C599, CODE_B6C599_ns::opening);
}
