// Completion wait (Y = the controller): when the sprite in ChildLink1 is in state 4, MinigameState
// + 1, the follow-up sprite is spawned at the top of the view (CODE_B6E7B6, carry not tested) and
// linked in ChildLink1, ChildLink2 = 0. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D040) fixes their
// length.
//
// precision: effect
//
//   $B6:D023  BB           TYX
//   $B6:D024  BC 75 13     LDY $1375,X
//   $B6:D027  B9 29 10     LDA $1029,Y
//   $B6:D02A  C9 04 00     CMP #$0004
//   $B6:D02D  D0 10        BNE $D03F
//   $B6:D02F  FE 29 10     INC $1029,X
//   $B6:D032  20 B6 E7     JSR $E7B6
//   $B6:D035  A6 82        LDX $82
//   $B6:D037  A5 86        LDA $86
//   $B6:D039  9D 75 13     STA $1375,X
//   $B6:D03C  9E E9 13     STZ $13E9,X
//   $B6:D03F  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D023_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    ldy_x(cpu, e, ChildLink1);
    lda_y(cpu, e, wram::SpriteState);
    cmp_imm(cpu, e, 0x0004);
    if (branch(cpu, e, !cpu->flag_z)) MG_RTL();
    inc_x(cpu, e, MinigameState);
    MG_JSR(lbl::CODE_B6E7B6);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_dp(cpu, e, wram::SpawnedSpriteSlot);
    sta_x(cpu, e, ChildLink1);
    stz_x(cpu, e, ChildLink2);
    MG_RTL();
}

} // namespace CODE_B6D023_ns

int CODE_B6D023_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D023_M0X0", 0xB6D023, CODE_B6D023_ns::body); }
