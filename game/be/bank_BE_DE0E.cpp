// Starts animation $0166 on the current sprite by a tail jump; Anim_Start's
// long return ends the callback and the old script.
//
// precision: effect
#include "anim_family_callback.h"

namespace bank_BE_DE0E_ns {

KIT_EFFECT_BODY(body) { return anim_family::start(cpu, kf_, 0x0166); }

} // namespace bank_BE_DE0E_ns

int bank_BE_DE0E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_DE0E_M0X0", 0xBEDE0E, bank_BE_DE0E_ns::body);
}
