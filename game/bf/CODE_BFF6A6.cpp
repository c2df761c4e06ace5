// Two-axis patrol step: one frame of the horizontal bounded patrol step
// (CODE_BFF5CF) and then of the vertical one (CODE_BFF577); both find the
// sprite through CurrentSpriteSlot. A sub-state routine of the anchored
// patrol state; returns with the registers the vertical step leaves.
//
// Described by its steps without block addresses: it yields only at its
// entry, its two calls push the return addresses of their documented sites
// ($BF:F6A6, $F6A9), and the cycles are those of the instructions the steps
// name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFF6A6_ns {

KIT_EFFECT_BODY(two_axis_patrol) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF5CF, 0xBFF6A6);                                   // JSR $F5CF
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF577, 0xBFF6A9);                                   // JSR $F577
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF6AC);                                                     // RTS
}

} // namespace CODE_BFF6A6_ns

int CODE_BFF6A6_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF6A6_M0X0", 0xBFF6A6, CODE_BFF6A6_ns::two_axis_patrol);
}
