// Phase dispatch of minigame sub-controller B: X = A = 2 x MinigamePhase and the jump through the
// four-word table at $B6:CBA2. The four steps are the known targets; any other table word runs in
// the interpreter (site: the entry).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the table address fixes their length.
//
// precision: effect
//
//   $B6:CB9A  B9 61 15     LDA $1561,Y
//   $B6:CB9D  0A           ASL A
//   $B6:CB9E  AA           TAX
//   $B6:CB9F  7C A2 CB     JMP ($CBA2,X)
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CB9A_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    lda_y(cpu, e, MinigamePhase);
    asl_a(cpu, e);
    tax(cpu, e);
    jmp_table_cycles(cpu, e);
    KIT_JMP_TABLE(0xB6CB9A, 0xCBA2, lbl::CODE_B6CBAA, lbl::CODE_B6CC20, lbl::CODE_B6CC53, lbl::CODE_B6CC8B);
}

} // namespace CODE_B6CB9A_ns

int CODE_B6CB9A_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CB9A_M0X0", 0xB6CB9A, CODE_B6CB9A_ns::body); }
