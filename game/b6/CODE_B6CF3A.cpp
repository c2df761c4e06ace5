// Item reaction posting message 3: MinigameMessage = $FF03, MinigameParam = $0040. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:CF49) fixes their
// length.
//
// precision: effect
//
//   $B6:CF3A  A6 82        LDX $82
//   $B6:CF3C  A9 03 FF     LDA #$FF03
//   $B6:CF3F  9D C5 14     STA $14C5,X
//   $B6:CF42  A9 40 00     LDA #$0040
//   $B6:CF45  9D F9 14     STA $14F9,X
//   $B6:CF48  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"

namespace CODE_B6CF3A_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_imm(cpu, e, 0xFF03);
    sta_x(cpu, e, MinigameMessage);
    lda_imm(cpu, e, 0x0040);
    sta_x(cpu, e, MinigameParam);
    MG_RTL();
}

} // namespace CODE_B6CF3A_ns

int CODE_B6CF3A_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CF3A_M0X0", 0xB6CF3A, CODE_B6CF3A_ns::body); }
