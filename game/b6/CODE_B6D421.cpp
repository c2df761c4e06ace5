// State 6 of the minigame barrel, the roll call: the controller's MinigameParam + 1. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D428) fixes their
// length.
//
// precision: effect
//
//   $B6:D421  BE 75 13     LDX $1375,Y
//   $B6:D424  FE F9 14     INC $14F9,X
//   $B6:D427  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D421_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_y(cpu, e, ParentLink);
    inc_x(cpu, e, MinigameParam);
    MG_RTL();
}

} // namespace CODE_B6D421_ns

int CODE_B6D421_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D421_M0X0", 0xB6D421, CODE_B6D421_ns::body); }
