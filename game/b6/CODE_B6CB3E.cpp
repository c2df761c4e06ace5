// Failure step of sub-controller A: sound effect $58 (Sound_QueueSFX_Alt_Far, which keeps Y),
// then MinigameResult 2, MinigamePhase 3 and MinigameTimer 30; RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CB56) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:CB3E  A9 58 00     LDA #$0058
//   $B6:CB41  22 F6 FA BF  JSL $BF:FAF6
//   $B6:CB45  A9 02 00     LDA #$0002
//   $B6:CB48  99 09 12     STA $1209,Y
//   $B6:CB4B  1A           INC A
//   $B6:CB4C  99 61 15     STA $1561,Y
//   $B6:CB4F  A9 1E 00     LDA #$001E
//   $B6:CB52  99 05 11     STA $1105,Y
//   $B6:CB55  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CB3E_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    lda_imm(cpu, e, 0x0058);
    MG_JSL(lbl::Sound_QueueSFX_Alt_Far);
    lda_imm(cpu, e, 0x0002);
    sta_y(cpu, e, MinigameResult);
    inc_a(cpu, e);
    sta_y(cpu, e, MinigamePhase);
    lda_imm(cpu, e, 0x001E);
    sta_y(cpu, e, MinigameTimer);
    MG_RTL();
}

} // namespace CODE_B6CB3E_ns

int CODE_B6CB3E_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CB3E_M0X0", 0xB6CB3E, CODE_B6CB3E_ns::body); }
