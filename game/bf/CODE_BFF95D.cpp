// Per-frame vertical approach: the vertical bounded patrol step about the
// home height (CODE_BFF577), then the horizontal move by the x speed alone
// (CODE_BFAF9B); no gravity, no terrain.
//
// Described by its steps without block addresses: it yields only at its
// entry, its calls push the return addresses of their documented sites
// ($BF:F95D, $F960), and the cycles are those of the instructions the steps
// name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFF95D_ns {

KIT_EFFECT_BODY(approach_frame) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF577, 0xBFF95D);                                   // JSR $F577
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF9B, 0xBFF960);                                   // JSR $AF9B
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF963);                                                     // RTS
}

} // namespace CODE_BFF95D_ns

int CODE_BFF95D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF95D_M0X0", 0xBFF95D, CODE_BFF95D_ns::approach_frame);
}
