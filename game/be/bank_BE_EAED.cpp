// Boss script callback: Y speed $0EF1,X = $FFD8 (-40) whatever the facing;
// RTL.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/sprite_physics.h"

namespace bank_BE_EAED_ns {

KIT_EFFECT_BODY(body) {
    callbacks_iv::store_x(cpu, kf_.entry_addr, wram::SpriteYSpeed, 0xFFD8);  // LDA #$FFD8; STA $0EF1,X
    return callbacks_iv::done(cpu, kf_);
}

} // namespace bank_BE_EAED_ns

int bank_BE_EAED_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EAED_M0X0", 0xBEEAED, bank_BE_EAED_ns::body);
}
