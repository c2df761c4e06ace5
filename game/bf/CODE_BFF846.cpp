// The leg mover's empty sub-state routine: returns at once, every register
// as the sub-dispatch left it (A = X = 2 x sub-state, Y = slot offset).
//
// Described by its steps without block addresses: it yields only at its
// entry; one RTS.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFF846_ns {

KIT_EFFECT_BODY(nothing) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF846);                                                     // RTS
}

} // namespace CODE_BFF846_ns

int CODE_BFF846_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF846_M0X0", 0xBFF846, CODE_BFF846_ns::nothing);
}
