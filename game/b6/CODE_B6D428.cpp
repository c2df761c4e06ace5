// State 7 of the minigame barrel: BarrelItemTimer = BarrelItemReload, state 1, and a jump into the
// item-cycling state CODE_B6D2E4 in the same frame (A = 1, X as it came).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D437) fixes their
// length.
//
// precision: effect
//
//   $B6:D428  B9 39 11     LDA $1139,Y
//   $B6:D42B  99 05 11     STA $1105,Y
//   $B6:D42E  A9 01 00     LDA #$0001
//   $B6:D431  99 29 10     STA $1029,Y
//   $B6:D434  4C E4 D2     JMP $D2E4
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D428_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    lda_y(cpu, e, BarrelItemReload);
    sta_y(cpu, e, BarrelItemTimer);
    lda_imm(cpu, e, 0x0001);
    sta_y(cpu, e, wram::SpriteState);
    MG_JMP(lbl::CODE_B6D2E4);
}

} // namespace CODE_B6D428_ns

int CODE_B6D428_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D428_M0X0", 0xB6D428, CODE_B6D428_ns::body); }
