// Target-speed hero state with the contact strike: the movement of
// CODE_BF9E2B (hero_approach_state.h), then, every frame it is not cut short
// by an event, the strike on the first sprite the hero touches
// (CODE_BF9E66). Entered by the hero state dispatcher's tail jump; its RTL
// returns into the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "hero_approach_state.h"

namespace CODE_BF9E47_ns {

KIT_EFFECT_BODY(approach_and_strike) { return hero_approach::approach_targets(cpu, kf_, true); }

} // namespace CODE_BF9E47_ns

int CODE_BF9E47_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9E47_M0X0", 0xBF9E47, CODE_BF9E47_ns::approach_and_strike);
}
