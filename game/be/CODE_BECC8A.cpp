// Flame-timer switch of the oil fire (reached only by the address a script
// gives): one tick of the interval timer (CODE_B6C395); when an interval has
// just ended (carry set), animation $18C starts on the current sprite.
//
// precision: effect
#include "anim_switch_callback.h"

namespace CODE_BECC8A_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x90}));
    KIT_EFFECT_JSL(lbl::CODE_B6C395);           // JSL $B6:C395
    if (!cpu->flag_c) {                          // BCC: still counting
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x018C);                   // LDA #$018C
    KIT_JMP(lbl::Anim_Start, at);               // JMP $80AF
}

} // namespace CODE_BECC8A_ns

int CODE_BECC8A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BECC8A_M0X0", 0xBECC8A, CODE_BECC8A_ns::body);
}
