// Vertical approach step of the tracking camera: on the target's pixel
// ($1A50 = $1A4C) the velocity $1A57/$1A59 becomes 0; otherwise it gains or
// loses $20 by the sign of the whole difference, the velocity's sign and,
// where they agree, velocity / 16 against the whole-pixel distance
// (unsigned), and the speed in the step's direction is capped by the limit
// for the hero's negated Y speed. Described by its effect: it yields only
// at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "tracking_approach.h"

namespace CODE_80C36D_ns {

using namespace tracking_approach;

KIT_EFFECT_BODY(step) {
    kit_charge(cpu, kf_.entry_addr, 46);
    if (rd(cpu, 0x1A50) == rd(cpu, 0x1A4C)) {
        wr(cpu, 0x1A57, 0);
        wr(cpu, 0x1A59, 0);
        KIT_RTS(kf_.entry_addr);
    }
    uint16_t d = difference(cpu, 0x1A4F, 0x1A4B);
    bool difference_negative = kit_rd16(cpu, kit_dp(cpu, 0x4E)) & 0x8000;
    uint16_t velocity = rd(cpu, 0x1A57);
    bool velocity_negative = velocity & 0x8000;
    bool positive;
    if (!difference_negative && (velocity == 0 || velocity_negative)) positive = true;
    else if (difference_negative && !velocity_negative) positive = false;
    else positive = static_cast<uint16_t>(static_cast<int16_t>(velocity) >> 4) < d;
    if (positive) return positive_step(cpu, kf_, 0x1A57, 0x20, true);
    return negative_step(cpu, kf_, 0x1A57, 0x20, true);
}

} // namespace CODE_80C36D_ns

int CODE_80C36D_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80C36D_M0X0", 0x80C36D, CODE_80C36D_ns::step); }
