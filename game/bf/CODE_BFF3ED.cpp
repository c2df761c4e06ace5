// Sprite state: walk, turn at walls and hop. CODE_BFF2C5's frame with one
// step more before the gravity: while the sprite touches the terrain and
// the frame's hop signal (bit 12 of GameStateFlags) is up, its y speed
// becomes $14C5, which this frame's gravity then lowers
// (walk_turn_steps.h). Leaves X = the slot.
//
// precision: effect
#include "recomp_labels.h"
#include "walk_turn_steps.h"

namespace CODE_BFF3ED_ns {

KIT_EFFECT_BODY(walk_hop) { return walk_turn::body(cpu, kf_, true); }

} // namespace CODE_BFF3ED_ns

int CODE_BFF3ED_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF3ED_M0X0", 0xBFF3ED, CODE_BFF3ED_ns::walk_hop);
}
