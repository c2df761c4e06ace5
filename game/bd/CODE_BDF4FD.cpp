// Release of the current sprite with its placement flag byte: jumps to
// CODE_BDF6A9.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F4FD  4C A9 F6     JMP $F6A9
#include "recomp_labels.h"

namespace CODE_BDF4FD_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDF6A9, kf_.entry_addr);  // JMP $F6A9
}

} // namespace CODE_BDF4FD_ns

int CODE_BDF4FD_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF4FD_M0X0", 0xBDF4FD, CODE_BDF4FD_ns::body);
}
