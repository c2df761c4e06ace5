// Entrance-triggered hero launcher, leaving: a long tail jump to the narrow
// off-screen check CODE_BDF421, which despawns the object outside the
// window around the camera.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instruction the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B6F39B_ns {

KIT_EFFECT_BODY(launcher_leaving) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, kf_.entry_addr);                            // JML CODE_BDF421
}

} // namespace CODE_B6F39B_ns

int CODE_B6F39B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F39B_M0X0", 0xB6F39B, CODE_B6F39B_ns::launcher_leaving);
}
