// Hand-over state of the colour-ramp sub-controller (Y = the controller): the linked sprite's
// state = 4, MinigameState + 1, the follow-up sprite is spawned at the top of the view
// (CODE_B6E7B6, carry not tested) and linked in ChildLink1, ChildLink2 = 0. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D1E0) fixes their
// length.
//
// precision: effect
//
//   $B6:D1C5  BE 75 13     LDX $1375,Y
//   $B6:D1C8  A9 04 00     LDA #$0004
//   $B6:D1CB  9D 29 10     STA $1029,X
//   $B6:D1CE  BB           TYX
//   $B6:D1CF  FE 29 10     INC $1029,X
//   $B6:D1D2  20 B6 E7     JSR $E7B6
//   $B6:D1D5  A6 82        LDX $82
//   $B6:D1D7  A5 86        LDA $86
//   $B6:D1D9  9D 75 13     STA $1375,X
//   $B6:D1DC  9E E9 13     STZ $13E9,X
//   $B6:D1DF  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D1C5_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_y(cpu, e, ChildLink1);
    lda_imm(cpu, e, 0x0004);
    sta_x(cpu, e, wram::SpriteState);
    tyx(cpu, e);
    inc_x(cpu, e, MinigameState);
    MG_JSR(lbl::CODE_B6E7B6);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_dp(cpu, e, wram::SpawnedSpriteSlot);
    sta_x(cpu, e, ChildLink1);
    stz_x(cpu, e, ChildLink2);
    MG_RTL();
}

} // namespace CODE_B6D1C5_ns

int CODE_B6D1C5_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D1C5_M0X0", 0xB6D1C5, CODE_B6D1C5_ns::body); }
