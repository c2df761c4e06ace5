// Long entry of the first-free sprite VRAM block: JSR to CODE_BDF346, then RTL.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F342  20 46 F3     JSR $F346
//   $BD:F345  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF342_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BDF346);  // JSR $F346
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF342_ns

int CODE_BDF342_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF342_M0X0", 0xBDF342, CODE_BDF342_ns::body);
}
