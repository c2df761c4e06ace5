// Item reaction posting message 5: MinigameMessage = $FF05, the argument left as it is. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:CF5B) fixes their
// length.
//
// precision: effect
//
//   $B6:CF52  A6 82        LDX $82
//   $B6:CF54  A9 05 FF     LDA #$FF05
//   $B6:CF57  9D C5 14     STA $14C5,X
//   $B6:CF5A  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"

namespace CODE_B6CF52_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_imm(cpu, e, 0xFF05);
    sta_x(cpu, e, MinigameMessage);
    MG_RTL();
}

} // namespace CODE_B6CF52_ns

int CODE_B6CF52_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CF52_M0X0", 0xB6CF52, CODE_B6CF52_ns::body); }
