// Off-screen check by the left-edge window test CODE_BDF751: a sprite outside
// is despawned (Sprite_Despawn, in this long frame).
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F415  20 51 F7     JSR $F751
//   $BD:F418  B0 5C        BCS $F476
//   $BD:F41A  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF415_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF751);  // JSR $F751
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {  // BCS $F476
        kit_charge_branch(cpu, kf_.entry_addr);
        KIT_JMP(lbl::Sprite_Despawn, kf_.entry_addr);
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF415_ns

int CODE_BDF415_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF415_M0X0", 0xBDF415, CODE_BDF415_ns::body);
}
