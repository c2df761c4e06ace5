// Millstone Toothrat, frame end with the plain window check: contact and
// position (CODE_B6F4BF), the window check CODE_BCBC98 (which frees the
// slot outside the widened activation window), then a branch to the
// freed-slot test CODE_B6F4A4.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B6F4B0_ns {

KIT_EFFECT_BODY(millstone_frame_end_window) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_B6F4BF);                                     // JSR CODE_B6F4BF
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BCBC98);                                     // JSL CODE_BCBC98
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x80}));
    kit_charge_branch(cpu, at);
    KIT_JMP(lbl::CODE_B6F4A4, at);                                        // BRA CODE_B6F4A4
}

} // namespace CODE_B6F4B0_ns

int CODE_B6F4B0_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F4B0_M0X0", 0xB6F4B0, CODE_B6F4B0_ns::millstone_frame_end_window);
}
