// Item timer of the minigame barrel: X = CurrentSpriteSlot, BarrelItemTimer - 1; while not
// negative a branch into the lone RTL CODE_B6D363, else it runs into the list walk CODE_B6D300.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D300) fixes their
// length.
//
// precision: effect
//
//   $B6:D2F9  A6 82        LDX $82
//   $B6:D2FB  DE 05 11     DEC $1105,X
//   $B6:D2FE  10 63        BPL $D363
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D2F9_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    dec_x(cpu, e, BarrelItemTimer);
    if (branch(cpu, e, !cpu->flag_n)) KIT_JMP(lbl::CODE_B6D363, e);
    KIT_JMP(lbl::CODE_B6D300, e);  // runs into the list walk
}

} // namespace CODE_B6D2F9_ns

int CODE_B6D2F9_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D2F9_M0X0", 0xB6D2F9, CODE_B6D2F9_ns::body); }
