// Slow-sinking hero state: the reduced event check (events 1 and $20 end the
// frame; any other event is cleared), then a jump to CODE_BF8658 (the weak
// gravity step, X acceleration index 2 and the motion step with terrain
// collision), which takes over this state's frame and ends it with RTL.
// Entered by the hero state dispatcher's tail jump.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name (a BCC over an RTL).
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BF9E00_ns {

KIT_EFFECT_BODY(slow_sink) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFA38F);                    // JSR $A38F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (cpu->flag_c) {                                   // BCC not taken: handled
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                     // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BF8658, at);                       // JMP $8658
}

} // namespace CODE_BF9E00_ns

int CODE_BF9E00_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9E00_M0X0", 0xBF9E00, CODE_BF9E00_ns::slow_sink);
}
