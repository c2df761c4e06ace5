// Knock-back state of the walking enemy with knock-back: the hit reaction
// CODE_BFF03C first (a hit ends the frame at the shared RTL CODE_BFEFE6;
// event 4 restarts the knock-back); then the gravity step CODE_BFB12B, the
// X speed towards its target (cleared by the knock-back) at rate index 1,
// the ageing of the collision flags, the terrain step, one animation tick
// and the wide off-screen check CODE_BDF4EE; RTL. No contact test: a
// knocked-back enemy hurts no hero.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFF01F_ns {

KIT_EFFECT_BODY(knock_back) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0xB0}));
    KIT_EFFECT_JSR(lbl::CODE_BFF03C);
    if (kit_branch(cpu, at, cpu->flag_c)) KIT_JMP(lbl::CODE_BFEFE6, at); // BCS to the shared RTL
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0xA9, 0x20, 0x20, 0x20, 0x22, 0x22, 0x6B}));
    KIT_EFFECT_JSR(lbl::CODE_BFB12B);
    kit_lda16(cpu, 0x0001); // LDA #$0001
    KIT_EFFECT_JSR(lbl::CODE_BFB21F);
    KIT_EFFECT_JSR(lbl::Sprite_CycleCollisionFlags);
    KIT_EFFECT_JSR(lbl::Sprite_TerrainCollisionB);
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_EFFECT_JSL(lbl::CODE_BDF4EE);
    KIT_RTL(at);
}

} // namespace CODE_BFF01F_ns

int CODE_BFF01F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF01F_M0X0", 0xBFF01F, CODE_BFF01F_ns::knock_back);
}
