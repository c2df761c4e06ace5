// Boss script callback: sound effect 3, then a sprite from the init
// script at $B5:FDE5 (CODE_B5804C, by a long jump whose RTL returns); a
// failed spawn is not looked at.
//
// precision: effect
#include "sfx_spawn_callback.h"

namespace bank_BE_EB2F_ns {

KIT_EFFECT_BODY(body) {
    return sfx_spawn::sound_then_spawn(cpu, kf_, 0xFDE5);
}

} // namespace bank_BE_EB2F_ns

int bank_BE_EB2F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EB2F_M0X0", 0xBEEB2F, bank_BE_EB2F_ns::body);
}
