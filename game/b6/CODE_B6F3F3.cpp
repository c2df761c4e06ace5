// Hero launch set-up, the barrel cannon's long entry: JSR CODE_B6F3F7,
// then RTL.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B6F3F3_ns {

KIT_EFFECT_BODY(launch_long_entry) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_B6F3F7);                                     // JSR CODE_B6F3F7
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6F3F3_ns

int CODE_B6F3F3_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F3F3_M0X0", 0xB6F3F3, CODE_B6F3F3_ns::launch_long_entry);
}
