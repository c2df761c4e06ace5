// Hero hold (reached only by the address animation data gives: a per-frame
// routine or a jump target, so no return frame of its own): X speed
// $0E89,X = 0; when the event word $1595,X holds a pending event, it is
// cleared and hero animation $62 starts by a long jump into
// Player_SetAnimation, whose RTL returns to whoever entered this routine.
// Any data bank that mirrors low WRAM serves.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_tables.h"

namespace CODE_BE8C82_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    store_x(cpu, at, wram::SpriteXSpeed, 0);                  // STZ $0E89,X
    load_x(cpu, at, wram::SpriteEvent);                       // LDA $1595,X
    branch(cpu, at, cpu->flag_z);                             // BEQ: no event
    if (cpu->flag_z) return done(cpu, kf_);
    store_x(cpu, at, wram::SpriteEvent, 0);                   // STZ $1595,X
    return jump<lbl::Player_SetAnimation>(cpu, kf_, 0x0062);  // LDA #$0062; JML
}

} // namespace CODE_BE8C82_ns

int CODE_BE8C82_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8C82_M0X0", 0xBE8C82, CODE_BE8C82_ns::body);
}
