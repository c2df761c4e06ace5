// Failure outcome of the minigame controller (X = the controller): ChildLink4, ChildLink3,
// ChildLink2 and ChildLink1 each removed with their item displays and one object spawned for each
// (CODE_B6CDAC, which passes over a link of 0); MinigameState 1, ChildLink1 0, ChildLink2 0;
// CurrentSpriteSlot = the controller again. RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CDAC) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:CD85  BC 91 14     LDY $1491,X
//   $B6:CD88  20 AC CD     JSR $CDAC
//   $B6:CD8B  BC 5D 14     LDY $145D,X
//   $B6:CD8E  20 AC CD     JSR $CDAC
//   $B6:CD91  BC E9 13     LDY $13E9,X
//   $B6:CD94  20 AC CD     JSR $CDAC
//   $B6:CD97  BC 75 13     LDY $1375,X
//   $B6:CD9A  20 AC CD     JSR $CDAC
//   $B6:CD9D  A9 01 00     LDA #$0001
//   $B6:CDA0  9D 29 10     STA $1029,X
//   $B6:CDA3  9E 75 13     STZ $1375,X
//   $B6:CDA6  9E E9 13     STZ $13E9,X
//   $B6:CDA9  86 82        STX $82
//   $B6:CDAB  60           RTS
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CD85_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldy_x(cpu, e, ChildLink4);
    MG_JSR(lbl::CODE_B6CDAC);
    ldy_x(cpu, e, ChildLink3);
    MG_JSR(lbl::CODE_B6CDAC);
    ldy_x(cpu, e, ChildLink2);
    MG_JSR(lbl::CODE_B6CDAC);
    ldy_x(cpu, e, ChildLink1);
    MG_JSR(lbl::CODE_B6CDAC);
    lda_imm(cpu, e, 0x0001);
    sta_x(cpu, e, MinigameState);
    stz_x(cpu, e, ChildLink1);
    stz_x(cpu, e, ChildLink2);
    stx_dp(cpu, e, wram::CurrentSpriteSlot);
    MG_RTS();
}

} // namespace CODE_B6CD85_ns

int CODE_B6CD85_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CD85_M0X0", 0xB6CD85, CODE_B6CD85_ns::body); }
