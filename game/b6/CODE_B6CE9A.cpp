// State dispatch of the item-order sub-controller (Y = the controller): the message word
// MinigameMessage is withdrawn (0), then X = A = 2 x MinigamePhase and the jump through the table
// at $B6:CEA6 (site $B6:CEA3): CODE_B6CEAE, CODE_B6CF5B, CODE_B6CF7B and CODE_B6CFC1 are the known
// targets; any other table word runs in the interpreter.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the table address fixes their length.
//
// precision: effect
//
//   $B6:CE9A  BB           TYX
//   $B6:CE9B  9E C5 14     STZ $14C5,X
//   $B6:CE9E  B9 61 15     LDA $1561,Y
//   $B6:CEA1  0A           ASL A
//   $B6:CEA2  AA           TAX
//   $B6:CEA3  7C A6 CE     JMP ($CEA6,X)
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CE9A_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    stz_x(cpu, e, MinigameMessage);
    lda_y(cpu, e, MinigamePhase);
    asl_a(cpu, e);
    tax(cpu, e);
    jmp_table_cycles(cpu, e);
    KIT_JMP_TABLE(0xB6CEA3, 0xCEA6, lbl::CODE_B6CEAE, lbl::CODE_B6CF5B, lbl::CODE_B6CF7B, lbl::CODE_B6CFC1);
}

} // namespace CODE_B6CE9A_ns

int CODE_B6CE9A_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CE9A_M0X0", 0xB6CE9A, CODE_B6CE9A_ns::body); }
