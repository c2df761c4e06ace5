// Hero motion step with terrain collision: the stop at the level's
// horizontal limits (CODE_BF86DE), the ageing of the collision flags
// (Sprite_CycleCollisionFlags) and the first terrain collision
// (Sprite_TerrainCollisionA), then it runs on into CODE_BF8670 (hitbox,
// animation rate, animation, blink and timers), whose RTL returns to the
// hero state routine.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BF8667_ns {

KIT_EFFECT_BODY(motion_step) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BF86DE);                                         // JSR $86DE
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::Sprite_CycleCollisionFlags);                          // JSR $A89A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::Sprite_TerrainCollisionA);                            // JSR $ACDA
    KIT_JMP(lbl::CODE_BF8670, at);                                            // runs on into $8670
}

} // namespace CODE_BF8667_ns

int CODE_BF8667_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BF8667_M0X0", 0xBF8667, CODE_BF8667_ns::motion_step); }
