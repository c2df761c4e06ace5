// Minigame controller's dispatcher, continued from the type-$6C main routine: Y =
// CurrentSpriteSlot, X = A = 2 x MinigameState, then the jump through the 13-word table
// at $B6:C6F2 (site $B6:C6EF). The thirteen top-level states are the known targets; any other
// table word runs in the interpreter, and its result is the dispatcher's.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the table address and the jump's site
// fix them.
//
// precision: effect
//
//   $B6:C6E8  A4 82        LDY $82
//   $B6:C6EA  B9 29 10     LDA $1029,Y
//   $B6:C6ED  0A           ASL A
//   $B6:C6EE  AA           TAX
//   $B6:C6EF  7C F2 C6     JMP ($C6F2,X)
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C6E8_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldy_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_y(cpu, e, MinigameState);
    asl_a(cpu, e);
    tax(cpu, e);
    jmp_table_cycles(cpu, e);
    KIT_JMP_TABLE(0xB6C6EF, 0xC6F2, lbl::CODE_B6C70C, lbl::CODE_B6C73F, lbl::CODE_B6C75E, lbl::CODE_B6C780,
                  lbl::CODE_B6C7A8, lbl::CODE_B6C7E8, lbl::CODE_B6C8AC, lbl::CODE_B6C960, lbl::CODE_B6C97B,
                  lbl::CODE_B6C9A5, lbl::CODE_B6C9C1, lbl::CODE_B6C9E6, lbl::CODE_B6CA6F);
}

} // namespace CODE_B6C6E8_ns

int CODE_B6C6E8_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6C6E8_M0X0", 0xB6C6E8, CODE_B6C6E8_ns::body); }
