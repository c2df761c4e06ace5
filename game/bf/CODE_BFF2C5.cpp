// Sprite state: walk and turn at walls. The first run saves the target x
// speed as the walking speed ($145D); whenever the previous frame's terrain
// collision stopped the sprite at a wall, the walking speed is negated and
// becomes the target again; then gravity, speed approach, flag ageing and
// terrain collision B (walk_turn_steps.h). Leaves X = the slot.
//
// precision: effect
#include "recomp_labels.h"
#include "walk_turn_steps.h"

namespace CODE_BFF2C5_ns {

KIT_EFFECT_BODY(walk) { return walk_turn::body(cpu, kf_, false); }

} // namespace CODE_BFF2C5_ns

int CODE_BFF2C5_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF2C5_M0X0", 0xBFF2C5, CODE_BFF2C5_ns::walk);
}
