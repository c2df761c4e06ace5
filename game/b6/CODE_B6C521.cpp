// The breakable wall idle: RTL at once; nothing is read or written.
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B6C521_ns {

KIT_EFFECT_BODY(idle) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_B6C521_ns

int CODE_B6C521_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C521_M0X0", 0xB6C521, CODE_B6C521_ns::idle);
}
