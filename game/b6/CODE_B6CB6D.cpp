// Failure delay of sub-controller A: MinigameTimer -= 1; once it turns negative the failure
// outcome CODE_B6CD85 runs (X = the controller). RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CB77) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:CB6D  BB           TYX
//   $B6:CB6E  DE 05 11     DEC $1105,X
//   $B6:CB71  10 03        BPL $CB76
//   $B6:CB73  20 85 CD     JSR $CD85
//   $B6:CB76  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CB6D_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    dec_x(cpu, e, MinigameTimer);
    if (!branch(cpu, e, !cpu->flag_n)) MG_JSR(lbl::CODE_B6CD85);
    MG_RTL();
}

} // namespace CODE_B6CB6D_ns

int CODE_B6CB6D_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CB6D_M0X0", 0xB6CB6D, CODE_B6CB6D_ns::body); }
