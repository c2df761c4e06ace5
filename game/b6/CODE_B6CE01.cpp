// Removal of one linked sprite (JSR, Y = its slot offset, the zero flag from the caller's load):
// nothing for 0; otherwise X is kept, CurrentSpriteSlot = Y, the sprite is freed (Sprite_Despawn,
// nothing for a free slot) and an effect sprite of the init script $B5:F63F is spawned
// (CODE_B5802F, its carry not tested). RTS with X restored; CurrentSpriteSlot keeps the removed
// slot.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:CE13) fixes their
// length.
//
// precision: effect
//
//   $B6:CE01  F0 0F        BEQ $CE12
//   $B6:CE03  DA           PHX
//   $B6:CE04  84 82        STY $82
//   $B6:CE06  22 76 F4 BD  JSL $BD:F476
//   $B6:CE0A  A0 3F F6     LDY #$F63F
//   $B6:CE0D  22 2F 80 B5  JSL $B5:802F
//   $B6:CE11  FA           PLX
//   $B6:CE12  60           RTS
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/shared.h"

namespace CODE_B6CE01_ns {

using namespace minigame_ii;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    if (branch(cpu, e, cpu->flag_z)) MG_RTS();
    phx(cpu, e);
    sty_dp(cpu, e, wram::CurrentSpriteSlot);
    MG_JSL(lbl::Sprite_Despawn);
    ldy_imm(cpu, e, 0xF63F);
    MG_JSL(lbl::CODE_B5802F);
    plx(cpu, e);
    MG_RTS();
}

} // namespace CODE_B6CE01_ns

int CODE_B6CE01_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CE01_M0X0", 0xB6CE01, CODE_B6CE01_ns::body); }
