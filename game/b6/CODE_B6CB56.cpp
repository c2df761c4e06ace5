// Report wait after success of sub-controller A: the required count is 3, or 4 when ChildLink4 is
// set; when MinigameParam equals it the success outcome CODE_B6CCC6 runs, else MinigameParam is
// cleared. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CB6D) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:CB56  BB           TYX
//   $B6:CB57  A9 03 00     LDA #$0003
//   $B6:CB5A  BC 91 14     LDY $1491,X
//   $B6:CB5D  F0 01        BEQ $CB60
//   $B6:CB5F  1A           INC A
//   $B6:CB60  DD F9 14     CMP $14F9,X
//   $B6:CB63  D0 04        BNE $CB69
//   $B6:CB65  20 C6 CC     JSR $CCC6
//   $B6:CB68  6B           RTL
//   $B6:CB69  9E F9 14     STZ $14F9,X
//   $B6:CB6C  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CB56_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    lda_imm(cpu, e, 0x0003);
    ldy_x(cpu, e, ChildLink4);
    if (!branch(cpu, e, cpu->flag_z)) inc_a(cpu, e);
    cmp_x(cpu, e, MinigameParam);
    if (branch(cpu, e, !cpu->flag_z)) {
        stz_x(cpu, e, MinigameParam);
        MG_RTL();
    }
    MG_JSR(lbl::CODE_B6CCC6);
    MG_RTL();
}

} // namespace CODE_B6CB56_ns

int CODE_B6CB56_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CB56_M0X0", 0xB6CB56, CODE_B6CB56_ns::body); }
