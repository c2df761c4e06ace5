// Spawning set-up state of MinigameKind 4: spawns and links the sprite of the init script in
// ChildLink1 (CODE_B6D23B, which replaces the address by the new slot on success), then
// MinigameState 0, MinigameKind 4, MinigamePhase 0 and CODE_B6CA49; RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; their length is not fixed by the
// description: they end 1 byte before the next label ($B6:C97B), which stay unlisted.
//
// precision: effect
//
//   $B6:C960  A6 82        LDX $82
//   $B6:C962  BC 75 13     LDY $1375,X
//   $B6:C965  20 3B D2     JSR $D23B
//   $B6:C968  A6 82        LDX $82
//   $B6:C96A  9E 29 10     STZ $1029,X
//   $B6:C96D  A9 04 00     LDA #$0004
//   $B6:C970  9D 2D 15     STA $152D,X
//   $B6:C973  9E 61 15     STZ $1561,X
//   $B6:C976  20 49 CA     JSR $CA49
//   $B6:C979  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C960_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_x(cpu, e, ChildLink1);
    MG_JSR(lbl::CODE_B6D23B);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    stz_x(cpu, e, MinigameState);
    lda_imm(cpu, e, 0x0004);
    sta_x(cpu, e, MinigameKind);
    stz_x(cpu, e, MinigamePhase);
    MG_JSR(lbl::CODE_B6CA49);
    MG_RTL();
}

} // namespace CODE_B6C960_ns

int CODE_B6C960_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6C960_M0X0", 0xB6C960, CODE_B6C960_ns::body); }
