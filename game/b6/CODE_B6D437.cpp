// State 8 of the minigame barrel: ItemDisplayLink = 0, state + 1. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D43F) fixes their
// length.
//
// precision: effect
//
//   $B6:D437  BB           TYX
//   $B6:D438  9E E9 13     STZ $13E9,X
//   $B6:D43B  FE 29 10     INC $1029,X
//   $B6:D43E  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D437_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    stz_x(cpu, e, ItemDisplayLink);
    inc_x(cpu, e, wram::SpriteState);
    MG_RTL();
}

} // namespace CODE_B6D437_ns

int CODE_B6D437_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D437_M0X0", 0xB6D437, CODE_B6D437_ns::body); }
