// Off-screen check by the wide window test CODE_BDF7D4: a sprite outside is
// despawned (Sprite_Despawn, in this long frame).
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F435  20 D4 F7     JSR $F7D4
//   $BD:F438  B0 3C        BCS $F476
//   $BD:F43A  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF435_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF7D4);  // JSR $F7D4
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {  // BCS $F476
        kit_charge_branch(cpu, kf_.entry_addr);
        KIT_JMP(lbl::Sprite_Despawn, kf_.entry_addr);
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF435_ns

int CODE_BDF435_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF435_M0X0", 0xBDF435, CODE_BDF435_ns::body);
}
