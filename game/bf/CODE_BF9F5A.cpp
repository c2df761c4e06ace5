// Timer-only hero state: the hero is neither moved nor animated and reads no
// input; only its timers run (CODE_BFA44A: the collision-class timer and the
// blink timer), and CODE_BF876C acts on a pending hero event word $1E2B,
// which can change the state. Entered by the hero state dispatcher's tail
// jump; its RTL returns into the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name (two JSRs, RTL).
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BF9F5A_ns {

KIT_EFFECT_BODY(timers_only) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFA44A); // JSR $A44A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BF876C); // JSR $876C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                      // RTL
}

} // namespace CODE_BF9F5A_ns

int CODE_BF9F5A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9F5A_M0X0", 0xBF9F5A, CODE_BF9F5A_ns::timers_only);
}
