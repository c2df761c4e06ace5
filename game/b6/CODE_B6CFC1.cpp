// Reward release state: waits while the slot in ChildLink1 holds a sprite (its type word not 0).
// Then the controller frees its own slot (CODE_BDF488) and the reward sprite of the init script in
// ChildLink3 is spawned (CODE_B58000, carry not tested) with its frame cleared. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:CFDE) fixes their
// length.
//
// precision: effect
//
//   $B6:CFC1  A6 82        LDX $82
//   $B6:CFC3  BC 75 13     LDY $1375,X
//   $B6:CFC6  B9 45 0D     LDA $0D45,Y
//   $B6:CFC9  D0 12        BNE $CFDD
//   $B6:CFCB  BD 5D 14     LDA $145D,X
//   $B6:CFCE  48           PHA
//   $B6:CFCF  22 88 F4 BD  JSL $BD:F488
//   $B6:CFD3  7A           PLY
//   $B6:CFD4  22 00 80 B5  JSL $B5:8000
//   $B6:CFD8  A6 86        LDX $86
//   $B6:CFDA  9E 11 0D     STZ $0D11,X
//   $B6:CFDD  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CFC1_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_x(cpu, e, ChildLink1);
    lda_y(cpu, e, wram::SpriteType);
    if (branch(cpu, e, !cpu->flag_z)) MG_RTL();
    lda_x(cpu, e, ChildLink3);
    pha(cpu, e);
    MG_JSL(lbl::CODE_BDF488);
    ply(cpu, e);
    MG_JSL(lbl::CODE_B58000);
    ldx_dp(cpu, e, wram::SpawnedSpriteSlot);
    stz_x(cpu, e, wram::SpriteFrame);
    MG_RTL();
}

} // namespace CODE_B6CFC1_ns

int CODE_B6CFC1_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CFC1_M0X0", 0xB6CFC1, CODE_B6CFC1_ns::body); }
