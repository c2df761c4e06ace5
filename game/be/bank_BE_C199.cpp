// The state word $1029,X becomes $14.
//
// precision: effect
#include "anim_motion_callback.h"

namespace bank_BE_C199_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    (void)at;
    return anim_motion::state(cpu, kf_, 0x0014);
}

} // namespace bank_BE_C199_ns

int bank_BE_C199_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_C199_M0X0", 0xBEC199, bank_BE_C199_ns::body);
}
