// Script callback: $0EBD,X = $0020 and $0F59,X = 0 (words whose roles the
// sprite's type decides), then a sprite from the init script $B5:FCBF by a
// long jump into CODE_B5802F (slots 30-50 with a graphics block), whose RTL
// returns; a failed spawn (carry set, A = 0) is not looked at.
//
// precision: effect
#include "callbacks_iv_steps.h"

namespace bank_BE_EEE5_ns {

constexpr uint16_t kWordEBD = 0x0EBD;  // slot words without a name of their own
constexpr uint16_t kWordF59 = 0x0F59;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    callbacks_iv::store_x(cpu, at, kWordEBD, 0x0020);  // LDA #$0020; STA $0EBD,X
    callbacks_iv::store_x(cpu, at, kWordF59, 0);       // STZ $0F59,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x5C}));
    kit_ldy16(cpu, 0xFCBF);                            // LDY #$FCBF
    KIT_JML(lbl::CODE_B5802F, at);                     // JML $B5:802F
}

} // namespace bank_BE_EEE5_ns

int bank_BE_EEE5_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EEE5_M0X0", 0xBEEEE5, bank_BE_EEE5_ns::body);
}
