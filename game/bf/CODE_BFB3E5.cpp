// Up handler that does nothing: returns at once (RTS).
//
// The description gives the routine by its effect; its RTS is reconstructed.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFB3E5_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(kf_.entry_addr); // RTS
}

} // namespace CODE_BFB3E5_ns

int CODE_BFB3E5_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFB3E5_M0X0", 0xBFB3E5, CODE_BFB3E5_ns::body); }
