// Success step of sub-controller A: MinigameParam 0, MinigameResult 1, MinigamePhase 2 (A = 0,
// then incremented twice); RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CB3E) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:CB2F  A9 00 00     LDA #$0000
//   $B6:CB32  99 F9 14     STA $14F9,Y
//   $B6:CB35  1A           INC A
//   $B6:CB36  99 09 12     STA $1209,Y
//   $B6:CB39  1A           INC A
//   $B6:CB3A  99 61 15     STA $1561,Y
//   $B6:CB3D  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CB2F_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    lda_imm(cpu, e, 0x0000);
    sta_y(cpu, e, MinigameParam);
    inc_a(cpu, e);
    sta_y(cpu, e, MinigameResult);
    inc_a(cpu, e);
    sta_y(cpu, e, MinigamePhase);
    MG_RTL();
}

} // namespace CODE_B6CB2F_ns

int CODE_B6CB2F_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CB2F_M0X0", 0xB6CB2F, CODE_B6CB2F_ns::body); }
