// Item display state 3, the last fall: the ground step; on a landing the carry is cleared and the
// item is resolved as settled (CODE_B6D505); otherwise the hero-contact test CODE_B6D4F7.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D4F7) bounds them;
// the byte at $B6:D4F6, after the jump, is not fixed by the steps and is left out.
//
// precision: effect
//
//   $B6:D4EC  22 CD D8 BF  JSL $BF:D8CD
//   $B6:D4F0  90 05        BCC $D4F7
//   $B6:D4F2  18           CLC
//   $B6:D4F3  4C 05 D5     JMP $D505
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D4EC_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    MG_JSL(lbl::CODE_BFD8CD);
    if (branch(cpu, e, !cpu->flag_c)) KIT_JMP(lbl::CODE_B6D4F7, e);
    clc(cpu, e);
    MG_JMP(lbl::CODE_B6D505);
}

} // namespace CODE_B6D4EC_ns

int CODE_B6D4EC_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D4EC_M0X0", 0xB6D4EC, CODE_B6D4EC_ns::body); }
