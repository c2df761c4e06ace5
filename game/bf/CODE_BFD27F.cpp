// Long entry of the five-piece break-up spawn for the routines of bank $B6
// (the checkpoint barrel, the minigame controller): JSR CODE_BFD283, RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry, and its call is the JSR at its own address.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D27F  20 83 D2     JSR $D283
//   $BF:D282  6B           RTL
#include "recomp_labels.h"

namespace CODE_BFD27F_ns {

KIT_EFFECT_BODY(long_entry) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x6B}));
    KIT_JSR(lbl::CODE_BFD283, 0xBFD27F); // JSR $D283
    KIT_RTL(at);                         // RTL
}

} // namespace CODE_BFD27F_ns

int CODE_BFD27F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD27F_M0X0", 0xBFD27F, CODE_BFD27F_ns::long_entry);
}
