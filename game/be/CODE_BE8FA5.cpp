// Hero script callback: state word $1029,X = 0, then hero animation $01
// through Player_SetAnimation (which ends the calling script), then RTL.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/sprite_tables.h"

namespace CODE_BE8FA5_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    store_x(cpu, kf_.entry_addr, wram::SpriteState, 0);                  // STZ $1029,X
    return call_and_return<lbl::Player_SetAnimation>(cpu, kf_, 0x0001);  // LDA #$0001; JSL; RTL
}

} // namespace CODE_BE8FA5_ns

int CODE_BE8FA5_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8FA5_M0X0", 0xBE8FA5, CODE_BE8FA5_ns::body);
}
