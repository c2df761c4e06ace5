// Fade-exit hero state: the animation tick with the state word kept across
// it (CODE_BE80D2), then CODE_BF9288, which starts the level exit once the
// brightness bits of InidispShadow are 0. Entered by the hero state
// dispatcher's tail jump; its RTL returns into the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, and its calls push the kit's rule return addresses.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BF9CB5_ns {

KIT_EFFECT_BODY(fade_exit) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BE80D2);   // JSL $BE:80D2
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BF9288);   // JSR $9288
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                        // RTL
}

} // namespace CODE_BF9CB5_ns

int CODE_BF9CB5_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9CB5_M0X0", 0xBF9CB5, CODE_BF9CB5_ns::fade_exit);
}
