// Sub-controller dispatch of the minigame controller: X = A = 2 x MinigameKind and the jump
// through the table at $B6:CA77 with Y = the controller. The seven sub-controllers are the known
// targets; any other table word runs in the interpreter (site: the entry).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the table address fixes their length.
//
// precision: effect
//
//   $B6:CA6F  B9 2D 15     LDA $152D,Y
//   $B6:CA72  0A           ASL A
//   $B6:CA73  AA           TAX
//   $B6:CA74  7C 77 CA     JMP ($CA77,X)
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CA6F_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    lda_y(cpu, e, MinigameKind);
    asl_a(cpu, e);
    tax(cpu, e);
    jmp_table_cycles(cpu, e);
    KIT_JMP_TABLE(0xB6CA6F, 0xCA77, lbl::CODE_B6CA89, lbl::CODE_B6CB9A, lbl::CODE_B6CDCB, lbl::CODE_B6CE9A,
                  lbl::CODE_B6D023, lbl::CODE_B6D040, lbl::CODE_B6D0F0);
}

} // namespace CODE_B6CA6F_ns

int CODE_B6CA6F_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CA6F_M0X0", 0xB6CA6F, CODE_B6CA6F_ns::body); }
