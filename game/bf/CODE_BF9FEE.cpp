// Blink-and-hold hero state $56 ($BF:9FEE-$BF:A02B): the input step with input set $12,
// then, while the state word is still $56, FrameCounter held still and the
// hero blinking with a period of 32 runs (hero_blink_state.h). Entered by the
// hero state dispatcher's tail jump; its RTL returns into the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "hero_blink_state.h"

namespace CODE_BF9FEE_ns {

KIT_EFFECT_BODY(blink) { return hero_blink::blink_and_hold(cpu, kf_, 0x0056); }

} // namespace CODE_BF9FEE_ns

int CODE_BF9FEE_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9FEE_M0X0", 0xBF9FEE, CODE_BF9FEE_ns::blink);
}
