// Starts animation $ED on the current sprite (long call, then long return);
// also the tail of CODE_BECE2C.
//
// precision: effect
#include "anim_switch_callback.h"

namespace CODE_BECE49_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    (void)at;
    return anim_switch::call_and_return<lbl::Anim_Start>(cpu, kf_, 0x00ED);
}

} // namespace CODE_BECE49_ns

int CODE_BECE49_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BECE49_M0X0", 0xBECE49, CODE_BECE49_ns::body);
}
