// Off-screen check by the window test CODE_BDF78C: a sprite outside leaves
// through CODE_BDF44B (its VRAM block kept while another sprite of its type is
// alive).
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F445  20 8C F7     JSR $F78C
//   $BD:F448  B0 01        BCS $F44B
//   $BD:F44A  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF445_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF78C);  // JSR $F78C
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {  // BCS $F44B
        kit_charge_branch(cpu, kf_.entry_addr);
        KIT_JMP(lbl::CODE_BDF44B, kf_.entry_addr);
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF445_ns

int CODE_BDF445_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF445_M0X0", 0xBDF445, CODE_BDF445_ns::body);
}
