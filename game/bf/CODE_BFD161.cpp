// Jump stub of the ape-held keg's event path: JMP CODE_BFCF19 (the
// animation tick ends the frame).
//
// Described by its steps without block addresses: it yields
// only at its entry.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D161  4C 19 CF     JMP $CF19
#include "recomp_labels.h"

namespace CODE_BFD161_ns {

KIT_EFFECT_BODY(to_animation) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFCF19, at); // JMP $CF19
}

} // namespace CODE_BFD161_ns

int CODE_BFD161_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD161_M0X0", 0xBFD161, CODE_BFD161_ns::to_animation);
}
