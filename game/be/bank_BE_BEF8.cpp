// A lone long return: a script's call step that changes nothing.
//
// precision: effect
#include "anim_switch_callback.h"

namespace bank_BE_BEF8_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    (void)at;
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_BEF8_ns

int bank_BE_BEF8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_BEF8_M0X0", 0xBEBEF8, bank_BE_BEF8_ns::body);
}
