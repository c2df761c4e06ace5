// The far forward step: steps the script from Y (far_anim_step.h) until a
// frame is shown, then the plain long return (CODE_BE845A); no per-frame
// routine, no script routines.
//
// precision: effect
#include "far_anim_step.h"

namespace CODE_BE842E_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    if (int r = far_anim::step(cpu, kf_, false)) return r;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_BE845A, at);
}

} // namespace CODE_BE842E_ns

int CODE_BE842E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE842E_M0X0", 0xBE842E, CODE_BE842E_ns::body);
}
