// Boss script callback, replay counter: sound effect $66
// (Sound_QueueSFX_Far), then the count word $13E9,X is lowered by 1 (0
// wraps to $FFFF). At 0 the RTL lets the script go on; otherwise animation
// $01A3 starts again by a long jump into Anim_Start, which ends the script.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/sprite_states.h"

namespace bank_BE_EAD9_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0066);                                              // LDA #$0066
    KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Far);                             // JSL $BF:FB09
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDE}));
    kit_dec16(cpu, kit_abs_x(cpu, wram::sprite_states::TypeParam13E9));  // DEC $13E9,X
    branch(cpu, at, !cpu->flag_z);                                       // BNE: replay
    if (cpu->flag_z) return done(cpu, kf_);
    return jump<lbl::Anim_Start>(cpu, kf_, 0x01A3);                      // LDA #$01A3; JML $BE:80AF
}

} // namespace bank_BE_EAD9_ns

int bank_BE_EAD9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EAD9_M0X0", 0xBEEAD9, bank_BE_EAD9_ns::body);
}
