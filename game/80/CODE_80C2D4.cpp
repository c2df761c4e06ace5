// Horizontal approach step of the tracking camera: on the target's pixel
// ($1A5E = $1A62) the velocity $1A65/$1A67 becomes 0; otherwise it gains $80
// when the velocity / 64 (arithmetic shift) is below the whole-pixel
// distance d (signed), else it loses $80, and the speed in the step's
// direction is capped by the hero's X speed limit. Described by its effect:
// it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "tracking_approach.h"

namespace CODE_80C2D4_ns {

using namespace tracking_approach;

KIT_EFFECT_BODY(step) {
    kit_charge(cpu, kf_.entry_addr, 40);
    if (rd(cpu, 0x1A5E) == rd(cpu, 0x1A62)) {
        wr(cpu, 0x1A65, 0);
        wr(cpu, 0x1A67, 0);
        KIT_RTS(kf_.entry_addr);
    }
    uint16_t d = difference(cpu, 0x1A5D, 0x1A61);
    int16_t v = static_cast<int16_t>(static_cast<int16_t>(rd(cpu, 0x1A65)) >> 6);
    if (v < static_cast<int16_t>(d)) return positive_step(cpu, kf_, 0x1A65, 0x80, false);
    return negative_step(cpu, kf_, 0x1A65, 0x80, false);
}

} // namespace CODE_80C2D4_ns

int CODE_80C2D4_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80C2D4_M0X0", 0x80C2D4, CODE_80C2D4_ns::step); }
