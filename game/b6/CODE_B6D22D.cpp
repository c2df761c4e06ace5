// Spawn and record ($B6:D22D, JSR): spawns the sprite of the init script in Y in a main slot with
// three consecutive VRAM blocks (CODE_B58041) and stores SpawnedSpriteSlot in the parent's
// ChildLink1 whatever the outcome (0, or a slot left free, after a failed spawn). RTS with X = A =
// the parent, Y = the stored slot and the spawn's carry.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D23B) fixes their
// length.
//
// precision: effect
//
//   $B6:D22D  22 41 80 B5  JSL $B5:8041
//   $B6:D231  A6 82        LDX $82
//   $B6:D233  A5 86        LDA $86
//   $B6:D235  9D 75 13     STA $1375,X
//   $B6:D238  A8           TAY
//   $B6:D239  8A           TXA
//   $B6:D23A  60           RTS
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D22D_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    MG_JSL(lbl::CODE_B58041);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_dp(cpu, e, wram::SpawnedSpriteSlot);
    sta_x(cpu, e, ChildLink1);
    tay(cpu, e);
    txa(cpu, e);
    MG_RTS();
}

} // namespace CODE_B6D22D_ns

int CODE_B6D22D_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D22D_M0X0", 0xB6D22D, CODE_B6D22D_ns::body); }
