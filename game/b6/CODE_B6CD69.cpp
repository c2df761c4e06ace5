// Replacement spawn of the minigame controller (A = item code 5-7, DP $4C = the parent): DB =
// $B6, Y = the word at $B6:CD75 + 2 x A (the table words $B6:CD7F-$B6:CD84), the sprite of that
// init script spawned (CODE_B5804C, carry not tested), the parent's ChildLink1 =
// SpawnedSpriteSlot and ChildLink2 = 0. RTS with X = the parent, A = its new ChildLink1.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the table words right after them
// ($B6:CD7F) fix their length, not the choice of instructions.
//
// precision: effect
//
//   $B6:CD69  4B           PHK
//   $B6:CD6A  AB           PLB
//   $B6:CD6B  0A           ASL A
//   $B6:CD6C  AA           TAX
//   $B6:CD6D  BC 75 CD     LDY $CD75,X
//   $B6:CD70  22 4C 80 B5  JSL $B5:804C
//   $B6:CD74  A6 4C        LDX $4C
//   $B6:CD76  A5 86        LDA $86
//   $B6:CD78  9D 75 13     STA $1375,X
//   $B6:CD7B  9E E9 13     STZ $13E9,X
//   $B6:CD7E  60           RTS
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CD69_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    phk_plb(cpu, e);
    asl_a(cpu, e);
    tax(cpu, e);
    ldy_x(cpu, e, 0xCD75);
    MG_JSL(lbl::CODE_B5804C);
    ldx_dp(cpu, e, ParentArg);
    lda_dp(cpu, e, wram::SpawnedSpriteSlot);
    sta_x(cpu, e, ChildLink1);
    stz_x(cpu, e, ChildLink2);
    MG_RTS();
}

} // namespace CODE_B6CD69_ns

int CODE_B6CD69_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CD69_M0X0", 0xB6CD69, CODE_B6CD69_ns::body); }
