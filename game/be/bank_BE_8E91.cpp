// Hero script callback: the hero's state word $1029,X = $17 (the state the
// pick-up action sets), then RTL. Its RTL at $BE:8E97 is its own: the next
// routine, bank_BE_8E98, starts at the following byte.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/sprite_tables.h"

namespace bank_BE_8E91_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    store_x(cpu, kf_.entry_addr, wram::SpriteState, 0x0017);  // LDA #$0017; STA $1029,X
    return done(cpu, kf_);
}

} // namespace bank_BE_8E91_ns

int bank_BE_8E91_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_8E91_M0X0", 0xBE8E91, bank_BE_8E91_ns::body);
}
