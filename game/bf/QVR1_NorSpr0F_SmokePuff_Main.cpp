// Main routine of sprite type $0F, the smoke puff: moves by its X and Y
// speeds (Sprite_ApplyVelocity), then continues by a long jump in
// Anim_Advance, whose RTL ends the sprite's frame. No gravity, no
// off-screen test: ending a puff is left to its animation script.
//
// Described by its steps without block addresses: it yields only at its
// entry; its call pushes the return address of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"

namespace QVR1_NorSpr0F_SmokePuff_Main_ns {

KIT_EFFECT_BODY(puff) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20, 0x5C}));
    KIT_EFFECT_JSR(lbl::Sprite_ApplyVelocity);
    KIT_JML(lbl::Anim_Advance, kf_.entry_addr);
}

} // namespace QVR1_NorSpr0F_SmokePuff_Main_ns

int QVR1_NorSpr0F_SmokePuff_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_NorSpr0F_SmokePuff_Main_M0X0", 0xBFEF63, QVR1_NorSpr0F_SmokePuff_Main_ns::puff);
}
