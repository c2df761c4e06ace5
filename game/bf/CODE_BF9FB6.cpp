// Reappearance sound of the blink states: queues sound effect $2D through
// Sound_QueueSFX_Alt2_Far. Returns by RTS.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, and its call pushes the kit's rule return address.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BF9FB6_ns {

KIT_EFFECT_BODY(reappear_sound) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x002D);                         // LDA #$002D
    KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Alt2_Far);   // JSL $BF:FB27
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                    // RTS
}

} // namespace CODE_BF9FB6_ns

int CODE_BF9FB6_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9FB6_M0X0", 0xBF9FB6, CODE_BF9FB6_ns::reappear_sound);
}
