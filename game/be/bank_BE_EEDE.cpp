// Script callback: sub-state word $152D,X = 2 (the state word $1029,X is
// not touched); RTL.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/sprite_tables.h"

namespace bank_BE_EEDE_ns {

KIT_EFFECT_BODY(body) {
    callbacks_iv::store_x(cpu, kf_.entry_addr, wram::SpriteSubStateWord, 0x0002);  // LDA #$0002; STA $152D,X
    return callbacks_iv::done(cpu, kf_);
}

} // namespace bank_BE_EEDE_ns

int bank_BE_EEDE_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EEDE_M0X0", 0xBEEEDE, bank_BE_EEDE_ns::body);
}
