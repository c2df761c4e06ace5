// Phase dispatch of the clearing-and-release sub-controller: Y = CurrentSpriteSlot (the
// controller), X = A = 2 x MinigamePhase and the jump through the table at $B6:CDD5
// (site $B6:CDD2): phase 0 CODE_B6CDD9, phase 1 CODE_B6CE13; any other table word runs in the
// interpreter.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the table address fixes their length.
//
// precision: effect
//
//   $B6:CDCB  A4 82        LDY $82
//   $B6:CDCD  B9 61 15     LDA $1561,Y
//   $B6:CDD0  0A           ASL A
//   $B6:CDD1  AA           TAX
//   $B6:CDD2  7C D5 CD     JMP ($CDD5,X)
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CDCB_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldy_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_y(cpu, e, MinigamePhase);
    asl_a(cpu, e);
    tax(cpu, e);
    jmp_table_cycles(cpu, e);
    KIT_JMP_TABLE(0xB6CDD2, 0xCDD5, lbl::CODE_B6CDD9, lbl::CODE_B6CE13);
}

} // namespace CODE_B6CDCB_ns

int CODE_B6CDCB_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CDCB_M0X0", 0xB6CDCB, CODE_B6CDCB_ns::body); }
