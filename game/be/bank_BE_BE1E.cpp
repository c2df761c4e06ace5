// Mount-chosen hero animation callback: while bit 15 of $1271,X is clear
// and the horizontal speed's magnitude lies below $0030, the hero plays
// $1E + mount type - 9 (CODE_BE8092); target speed and facing are not read.
//
// precision: effect
#include "anim_switch_callback.h"

namespace bank_BE_BE1E_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    if (anim_switch::held(cpu, at)) return anim_switch::done(cpu, kf_);
    if (anim_switch::slow(cpu, at)) return anim_switch::call_and_return<lbl::CODE_BE8092>(cpu, kf_, 0x001E);
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_BE1E_ns

int bank_BE_BE1E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_BE1E_M0X0", 0xBEBE1E, bank_BE_BE1E_ns::body);
}
