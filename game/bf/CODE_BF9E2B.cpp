// Target-speed hero state: after the reduced event check the hero's X and Y
// speeds approach their targets at rate index 2 and it moves with terrain
// collision (hero_approach_state.h). Entered by the hero state dispatcher's
// tail jump; its RTL returns into the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "hero_approach_state.h"

namespace CODE_BF9E2B_ns {

KIT_EFFECT_BODY(approach) { return hero_approach::approach_targets(cpu, kf_, false); }

} // namespace CODE_BF9E2B_ns

int CODE_BF9E2B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9E2B_M0X0", 0xBF9E2B, CODE_BF9E2B_ns::approach);
}
