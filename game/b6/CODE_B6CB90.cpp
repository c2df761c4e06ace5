// Single-child report wait of sub-controller A: with any non-zero MinigameParam the success
// outcome CODE_B6CCC6 runs. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CB9A) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:CB90  BB           TYX
//   $B6:CB91  BD F9 14     LDA $14F9,X
//   $B6:CB94  F0 03        BEQ $CB99
//   $B6:CB96  20 C6 CC     JSR $CCC6
//   $B6:CB99  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CB90_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    lda_x(cpu, e, MinigameParam);
    if (!branch(cpu, e, cpu->flag_z)) MG_JSR(lbl::CODE_B6CCC6);
    MG_RTL();
}

} // namespace CODE_B6CB90_ns

int CODE_B6CB90_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CB90_M0X0", 0xB6CB90, CODE_B6CB90_ns::body); }
