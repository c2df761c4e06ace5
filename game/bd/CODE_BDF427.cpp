// Off-screen check by the window test CODE_BDF78C: a sprite outside has its
// placement entry marked used for good (CODE_BCBC37), then is despawned.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F427  20 8C F7     JSR $F78C
//   $BD:F42A  B0 01        BCS $F42D
//   $BD:F42C  6B           RTL
//   $BD:F42D  22 37 BC BC  JSL $BC:BC37
//   $BD:F431  5C 76 F4 BD  JML $BD:F476
#include "recomp_labels.h"

namespace CODE_BDF427_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF78C);  // JSR $F78C
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {  // BCS $F42D
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F42D;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
l_F42D:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BCBC37);  // JSL $BC:BC37
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, kf_.entry_addr);  // JML $BD:F476
}

} // namespace CODE_BDF427_ns

int CODE_BDF427_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF427_M0X0", 0xBDF427, CODE_BDF427_ns::body);
}
