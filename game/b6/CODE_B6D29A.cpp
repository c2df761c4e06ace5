// State dispatch of the minigame barrel: Y = CurrentSpriteSlot, X = A = 2 x its state and the jump
// through the table at $B6:D2A4 (site $B6:D2A1) to one of its ten state routines; any other table
// word runs in the interpreter.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the jump site fixes their length.
//
// precision: effect
//
//   $B6:D29A  A4 82        LDY $82
//   $B6:D29C  B9 29 10     LDA $1029,Y
//   $B6:D29F  0A           ASL A
//   $B6:D2A0  AA           TAX
//   $B6:D2A1  7C A4 D2     JMP ($D2A4,X)
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D29A_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldy_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_y(cpu, e, wram::SpriteState);
    asl_a(cpu, e);
    tax(cpu, e);
    jmp_table_cycles(cpu, e);
    KIT_JMP_TABLE(0xB6D2A1, 0xD2A4, lbl::CODE_B6D2BC, lbl::CODE_B6D2E4, lbl::CODE_B6D37F, lbl::CODE_B6D3A9,
                  lbl::CODE_B6D3CA, lbl::CODE_B6D409, lbl::CODE_B6D421, lbl::CODE_B6D428, lbl::CODE_B6D437,
                  lbl::CODE_B6D43F);
}

} // namespace CODE_B6D29A_ns

int CODE_B6D29A_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D29A_M0X0", 0xB6D29A, CODE_B6D29A_ns::body); }
