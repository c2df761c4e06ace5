// Hero script callback: state word $1029,X = $2B, then hero animation $60
// (first-hero numbering) through Player_SetAnimation, which ends the
// calling script; RTL.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/sprite_tables.h"

namespace CODE_BE88FA_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    store_x(cpu, kf_.entry_addr, wram::SpriteState, 0x002B);             // LDA #$002B; STA $1029,X
    return call_and_return<lbl::Player_SetAnimation>(cpu, kf_, 0x0060);  // LDA #$0060; JSL; RTL
}

} // namespace CODE_BE88FA_ns

int CODE_BE88FA_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE88FA_M0X0", 0xBE88FA, CODE_BE88FA_ns::body);
}
