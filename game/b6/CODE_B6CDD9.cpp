// Clearing phase (phase 0, Y = the controller): idle while MinigameParam is zero or positive (a
// branch into CODE_B6CE00). On a negative trigger: MinigamePhase + 1, MinigameTimer = 45, and the
// sprites named by ChildLink1-ChildLink4 are removed in that order (CODE_B6CE01, each with an
// effect sprite in its place); the link words keep their values and CurrentSpriteSlot is left on
// the last slot removed. Runs into CODE_B6CE00.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they run up to the lone RTL
// at $B6:CE00, which fixes their length.
//
// precision: effect
//
//   $B6:CDD9  BB           TYX
//   $B6:CDDA  BD F9 14     LDA $14F9,X
//   $B6:CDDD  10 21        BPL $CE00
//   $B6:CDDF  FE 61 15     INC $1561,X
//   $B6:CDE2  A9 2D 00     LDA #$002D
//   $B6:CDE5  9D 05 11     STA $1105,X
//   $B6:CDE8  BC 75 13     LDY $1375,X
//   $B6:CDEB  20 01 CE     JSR $CE01
//   $B6:CDEE  BC E9 13     LDY $13E9,X
//   $B6:CDF1  20 01 CE     JSR $CE01
//   $B6:CDF4  BC 5D 14     LDY $145D,X
//   $B6:CDF7  20 01 CE     JSR $CE01
//   $B6:CDFA  BC 91 14     LDY $1491,X
//   $B6:CDFD  20 01 CE     JSR $CE01
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CDD9_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    lda_x(cpu, e, MinigameParam);
    if (branch(cpu, e, !cpu->flag_n)) KIT_JMP(lbl::CODE_B6CE00, e);
    inc_x(cpu, e, MinigamePhase);
    lda_imm(cpu, e, 0x002D);
    sta_x(cpu, e, MinigameTimer);
    ldy_x(cpu, e, ChildLink1);
    MG_JSR(lbl::CODE_B6CE01);
    ldy_x(cpu, e, ChildLink2);
    MG_JSR(lbl::CODE_B6CE01);
    ldy_x(cpu, e, ChildLink3);
    MG_JSR(lbl::CODE_B6CE01);
    ldy_x(cpu, e, ChildLink4);
    MG_JSR(lbl::CODE_B6CE01);
    KIT_JMP(lbl::CODE_B6CE00, e);  // runs into the lone RTL
}

} // namespace CODE_B6CDD9_ns

int CODE_B6CDD9_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CDD9_M0X0", 0xB6CDD9, CODE_B6CDD9_ns::body); }
