// Closing state of the item-order game: the message and its argument are withdrawn; on a run that
// found the argument 0, the object of the init script $B5:F6C9 is spawned (CODE_B5802F, carry not
// tested), MinigameState + 1 and ChildLink1 = ChildLink2 = 0. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:CF7B) fixes their
// length.
//
// precision: effect
//
//   $B6:CF5B  A6 82        LDX $82
//   $B6:CF5D  9E C5 14     STZ $14C5,X
//   $B6:CF60  BD F9 14     LDA $14F9,X
//   $B6:CF63  9E F9 14     STZ $14F9,X
//   $B6:CF66  D0 12        BNE $CF7A
//   $B6:CF68  A0 C9 F6     LDY #$F6C9
//   $B6:CF6B  22 2F 80 B5  JSL $B5:802F
//   $B6:CF6F  A6 82        LDX $82
//   $B6:CF71  FE 29 10     INC $1029,X
//   $B6:CF74  9E 75 13     STZ $1375,X
//   $B6:CF77  9E E9 13     STZ $13E9,X
//   $B6:CF7A  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CF5B_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    stz_x(cpu, e, MinigameMessage);
    lda_x(cpu, e, MinigameParam);
    stz_x(cpu, e, MinigameParam);
    if (branch(cpu, e, !cpu->flag_z)) MG_RTL();
    ldy_imm(cpu, e, 0xF6C9);
    MG_JSL(lbl::CODE_B5802F);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    inc_x(cpu, e, MinigameState);
    stz_x(cpu, e, ChildLink1);
    stz_x(cpu, e, ChildLink2);
    MG_RTL();
}

} // namespace CODE_B6CF5B_ns

int CODE_B6CF5B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CF5B_M0X0", 0xB6CF5B, CODE_B6CF5B_ns::body); }
