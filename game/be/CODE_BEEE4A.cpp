// Boss script callback: sound effect 3, then a sprite from the init
// script at $B5:FD0B (CODE_B5804C, by a long jump whose RTL returns); a
// failed spawn is not looked at.
//
// precision: effect
#include "sfx_spawn_callback.h"

namespace CODE_BEEE4A_ns {

KIT_EFFECT_BODY(body) {
    return sfx_spawn::sound_then_spawn(cpu, kf_, 0xFD0B);
}

} // namespace CODE_BEEE4A_ns

int CODE_BEEE4A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEEE4A_M0X0", 0xBEEE4A, CODE_BEEE4A_ns::body);
}
