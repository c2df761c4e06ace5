// Phase dispatch of minigame sub-controller A: X = A = 2 x MinigamePhase and the jump through the
// six-word table at $B6:CA91. The six phase routines are the known targets; any other table word
// runs in the interpreter (site: the entry).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the table address fixes their length.
//
// precision: effect
//
//   $B6:CA89  B9 61 15     LDA $1561,Y
//   $B6:CA8C  0A           ASL A
//   $B6:CA8D  AA           TAX
//   $B6:CA8E  7C 91 CA     JMP ($CA91,X)
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CA89_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    lda_y(cpu, e, MinigamePhase);
    asl_a(cpu, e);
    tax(cpu, e);
    jmp_table_cycles(cpu, e);
    KIT_JMP_TABLE(0xB6CA89, 0xCA91, lbl::CODE_B6CA9D, lbl::CODE_B6CADE, lbl::CODE_B6CB56, lbl::CODE_B6CB6D,
                  lbl::CODE_B6CB77, lbl::CODE_B6CB90);
}

} // namespace CODE_B6CA89_ns

int CODE_B6CA89_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CA89_M0X0", 0xB6CA89, CODE_B6CA89_ns::body); }
