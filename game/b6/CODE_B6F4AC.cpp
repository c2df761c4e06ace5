// Millstone Toothrat, frame end without a window check (the path state):
// contact and position (CODE_B6F4BF), RTL.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B6F4AC_ns {

KIT_EFFECT_BODY(millstone_frame_end_plain) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_B6F4BF);                                     // JSR CODE_B6F4BF
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6F4AC_ns

int CODE_B6F4AC_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F4AC_M0X0", 0xB6F4AC, CODE_B6F4AC_ns::millstone_frame_end_plain);
}
