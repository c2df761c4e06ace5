// Minecart following the track with the full ground step: ground contact,
// the check that the active hero still rides (CODE_B69FD9), the rolling
// sound, track and frame steps, the off-screen check with grace, then the
// boarding test; carry set branches into CODE_B69C7B (BCS at $B6:9C78).
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B69C62_ns {

KIT_EFFECT_BODY(track_full) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x20, 0x20, 0x20, 0x20, 0x22, 0x20, 0xB0}));
    KIT_JSR(lbl::CODE_B6A38F, 0xB69C62);                                   // JSR CODE_B6A38F
    KIT_JSR(lbl::CODE_B69FD9, 0xB69C65);                                   // JSR CODE_B69FD9
    KIT_JSR(lbl::CODE_B69F08, 0xB69C68);                                   // JSR CODE_B69F08
    KIT_JSR(lbl::CODE_B6A249, 0xB69C6B);                                   // JSR CODE_B6A249
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69C6E);                                   // JSR CODE_B6A2FC
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69C71);                                   // JSL CODE_BDF4BA
    KIT_JSR(lbl::CODE_B6A1AD, 0xB69C75);                                   // JSR CODE_B6A1AD
    if (cpu->flag_c) {
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_B69C7B, 0xB69C78);                               // BCS CODE_B69C7B
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69C7A);
}

} // namespace CODE_B69C62_ns

int CODE_B69C62_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69C62_M0X0", 0xB69C62, CODE_B69C62_ns::track_full);
}
