// Respawn effect (JSR, the new lane child in SpawnedSpriteSlot): with the child as the current
// sprite an effect of the init script $B5:FB59 is spawned (CODE_B5802F) and sound $26 requested
// (Sound_QueueSFX_Far) either way; CurrentSpriteSlot and X are the controller again on return.
// RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D0F0) fixes their
// length.
//
// precision: effect
//
//   $B6:D0D7  A6 82        LDX $82
//   $B6:D0D9  DA           PHX
//   $B6:D0DA  A5 86        LDA $86
//   $B6:D0DC  85 82        STA $82
//   $B6:D0DE  A0 59 FB     LDY #$FB59
//   $B6:D0E1  22 2F 80 B5  JSL $B5:802F
//   $B6:D0E5  A9 26 00     LDA #$0026
//   $B6:D0E8  22 09 FB BF  JSL $BF:FB09
//   $B6:D0EC  FA           PLX
//   $B6:D0ED  86 82        STX $82
//   $B6:D0EF  60           RTS
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/shared.h"

namespace CODE_B6D0D7_ns {

using namespace minigame_ii;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    phx(cpu, e);
    lda_dp(cpu, e, wram::SpawnedSpriteSlot);
    sta_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_imm(cpu, e, 0xFB59);
    MG_JSL(lbl::CODE_B5802F);
    lda_imm(cpu, e, 0x0026);
    MG_JSL(lbl::Sound_QueueSFX_Far);
    plx(cpu, e);
    stx_dp(cpu, e, wram::CurrentSpriteSlot);
    MG_RTS();
}

} // namespace CODE_B6D0D7_ns

int CODE_B6D0D7_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D0D7_M0X0", 0xB6D0D7, CODE_B6D0D7_ns::body); }
