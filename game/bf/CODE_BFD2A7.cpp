// Long entry of the keg's hit test for the routines of bank $B6 (the
// checkpoint barrel): JSR CODE_BFD2B3 with the caller's A taken as the
// hitbox record number, whatever it is, then RTL with its carry.
//
// Described by its steps without block addresses: it yields only at its
// entry, and its call is the JSR at its own address.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D2A7  20 B3 D2     JSR $D2B3
//   $BF:D2AA  6B           RTL
#include "recomp_labels.h"

namespace CODE_BFD2A7_ns {

KIT_EFFECT_BODY(long_entry) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x6B}));
    KIT_EFFECT_JSR(lbl::CODE_BFD2B3); // JSR $D2B3 (A = the caller's hitbox record)
    KIT_RTL(at);                      // RTL
}

} // namespace CODE_BFD2A7_ns

int CODE_BFD2A7_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD2A7_M0X0", 0xBFD2A7, CODE_BFD2A7_ns::long_entry);
}
