// Body of types $59 and $62 (the clam's pearl): the contact test with the
// active hero (CODE_BFC6EE, JSL from $B6:B087; its carry is not used),
// the move by its speeds (Sprite_ApplyVelocity_Map, JSR from $B6:B08B) and
// the off-screen check with the screen window (JML CODE_BDF421 at $B6:B08E),
// which returns to the sprite pass.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B6B087_ns {

KIT_EFFECT_BODY(pearl) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6B087);                                   // JSL CODE_BFC6EE
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6B08B);                      // JSR Sprite_ApplyVelocity_Map
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xB6B08E);                                   // JML CODE_BDF421
}

} // namespace CODE_B6B087_ns

int CODE_B6B087_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6B087_M0X0", 0xB6B087, CODE_B6B087_ns::pearl);
}
