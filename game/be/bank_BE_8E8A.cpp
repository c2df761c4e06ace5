// Hero script callback: the hero's state word $1029,X = $18, then RTL.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/sprite_tables.h"

namespace bank_BE_8E8A_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    store_x(cpu, kf_.entry_addr, wram::SpriteState, 0x0018);  // LDA #$0018; STA $1029,X
    return done(cpu, kf_);
}

} // namespace bank_BE_8E8A_ns

int bank_BE_8E8A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_8E8A_M0X0", 0xBE8E8A, bank_BE_8E8A_ns::body);
}
