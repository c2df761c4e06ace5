// Spawn with a run of A sprite VRAM blocks (A in $4C): a slot among offsets 2
// to 28, its pose word cleared, then the run through CODE_BDF2EB with Y kept.
// Carry clear on success.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F3E0  85 4C        STA $4C
//   $BD:F3E2  20 A2 F3     JSR $F3A2
//   $BD:F3E5  B0 08        BCS $F3EF
//   $BD:F3E7  9E E5 0A     STZ $0AE5,X
//   $BD:F3EA  5A           PHY
//   $BD:F3EB  20 EB F2     JSR $F2EB
//   $BD:F3EE  7A           PLY
//   $BD:F3EF  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF3E0_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x85, 0x20}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x4C), cpu->a);  // STA $4C
    KIT_EFFECT_JSR(lbl::CODE_BDF3A2);  // JSR $F3A2
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {  // BCS $F3EF
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F3EF;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x9E, 0x5A, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);  // STZ $0AE5,X
    kit_phy16(cpu);  // PHY
    KIT_EFFECT_JSR(lbl::CODE_BDF2EB);  // JSR $F2EB
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x7A}));
    kit_ply16(cpu);  // PLY
l_F3EF:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF3E0_ns

int CODE_BDF3E0_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF3E0_M0X0", 0xBDF3E0, CODE_BDF3E0_ns::body);
}
