// Carry-clear exit of the keg's motion steps: CLC, RTS. The steps branch
// here (a tail jump), so the RTS returns to their caller. A, X and Y are
// left alone.
//
// Described by its steps without block addresses: it yields
// only at its entry.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D210  18           CLC
//   $BF:D211  60           RTS
#include "recomp_labels.h"

namespace CODE_BFD210_ns {

KIT_EFFECT_BODY(no_bounce) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu); // CLC
    KIT_RTS(at);  // RTS
}

} // namespace CODE_BFD210_ns

int CODE_BFD210_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD210_M0X0", 0xBFD210, CODE_BFD210_ns::no_bounce);
}
