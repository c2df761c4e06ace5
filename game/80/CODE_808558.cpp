// Fixed set-up of the partner for the in-place entry: the partner set-up
// CODE_B8822B (display word $D8; hidden with state $0C while the partner
// takes no part, else state $36 and animation $60), then RTS.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_808558_ns {

KIT_EFFECT_BODY(in_place_partner) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_B8822B);                 // JSL $B8:822B
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                      // RTS
}

} // namespace CODE_808558_ns

int CODE_808558_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_808558_M0X0", 0x808558, CODE_808558_ns::in_place_partner);
}
