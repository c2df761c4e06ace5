// The RTL that ends the walking, light-gravity and knock-back states of the
// walking enemy with knock-back (their hit branches and the walking state's
// end reach it).
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFEFE6_ns {

KIT_EFFECT_BODY(shared_return) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_BFEFE6_ns

int CODE_BFEFE6_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFEFE6_M0X0", 0xBFEFE6, CODE_BFEFE6_ns::shared_return);
}
