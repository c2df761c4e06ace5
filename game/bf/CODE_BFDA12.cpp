// Spiked wheel, state 1: moves by the shared state routine $0064, steps the
// animation and ends in the narrow off-screen check CODE_BDF421, which
// despawns it as soon as it leaves the window. No contact test: in this
// state it cannot strike the hero.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, and its calls push the kit's rule return addresses.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFDA12_ns {

KIT_EFFECT_BODY(wheel_state1) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0064);                          // LDA #$0064
    KIT_EFFECT_JSR(lbl::Player_CallStateRoutine);    // JSR $F179
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);               // JSL $BE:80E1
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, at);                   // JML $BD:F421
}

} // namespace CODE_BFDA12_ns

int CODE_BFDA12_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFDA12_M0X0", 0xBFDA12, CODE_BFDA12_ns::wheel_state1);
}
