// Per-child step of the three-child match (X = the child): a child whose state is not 2 (settled)
// is passed over; otherwise DP $4E += 1, its ItemCode is compared with DP $50 and stored there,
// and DP $4C += 1 when they were equal. RTS; X and Y unchanged.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CADE) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:CAC8  BD 29 10     LDA $1029,X
//   $B6:CACB  C9 02 00     CMP #$0002
//   $B6:CACE  D0 0D        BNE $CADD
//   $B6:CAD0  E6 4E        INC $4E
//   $B6:CAD2  BD C5 14     LDA $14C5,X
//   $B6:CAD5  C5 50        CMP $50
//   $B6:CAD7  85 50        STA $50
//   $B6:CAD9  D0 02        BNE $CADD
//   $B6:CADB  E6 4C        INC $4C
//   $B6:CADD  60           RTS
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CAC8_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    lda_x(cpu, e, wram::SpriteState);
    cmp_imm(cpu, e, kSettled);
    if (branch(cpu, e, !cpu->flag_z)) MG_RTS();
    inc_dp(cpu, e, SettledCount);
    lda_x(cpu, e, ItemCode);
    cmp_dp(cpu, e, LastValue);
    sta_dp(cpu, e, LastValue);
    if (branch(cpu, e, !cpu->flag_z)) MG_RTS();
    inc_dp(cpu, e, MatchCount);
    MG_RTS();
}

} // namespace CODE_B6CAC8_ns

int CODE_B6CAC8_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CAC8_M0X0", 0xB6CAC8, CODE_B6CAC8_ns::body); }
