// Hero state moving under input set 7: the hit events first (an event that
// takes over the frame ends it), then the input step with A = 7, the hero
// physics step, the slope speed offset and the sideways terrain probe, in
// that order, with no state test after the input step. Entered by the hero
// state dispatcher's tail jump; its RTL returns into the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name (the event check's
// carry taken by a BCC over an RTL).
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BF9F61_ns {

KIT_EFFECT_BODY(input_set_7) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::Player_HandleHitEvents);                        // JSR $A0F7
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (cpu->flag_c) {                                                  // BCC not taken: handled
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                    // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0007);                                             // LDA #$0007
    KIT_EFFECT_JSR(lbl::Player_ProcessInput);                           // JSR $B27C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BF8584);                                   // JSL $BF:8584
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFA575);                                   // JSR $A575
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFA4DA);                                   // JSR $A4DA
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                        // RTL
}

} // namespace CODE_BF9F61_ns

int CODE_BF9F61_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9F61_M0X0", 0xBF9F61, CODE_BF9F61_ns::input_set_7);
}
